#include "game/GameClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EngineClassList.h"
#include "game/army/ArmyClassList.h"
#include "game/camera/CameraClassList.h"
#include "game/feedback/FeedbackClassList.h"
#include "game/framework/FrameworkClassList.h"
#include "game/framework/GameLayers.h"
#include "game/items/ItemsClassList.h"
#include "game/player/PlayerClassList.h"
#include "game/tutorial/TutorialClassList.h"
#include "game/ui/UiClassList.h"
#include "game/war/WarClassList.h"
#include "game/world/WorldClassList.h"

namespace game {

// Subsystems whose classes others derive from come first.
void RegisterGameClasses(engine::ClassRegistry& registry) {
  engine::RegisterEngineClasses(registry);
  NameGameLayers();
  RegisterFrameworkClasses(registry);
  RegisterUiClasses(registry);
  RegisterTutorialClasses(registry);
  RegisterFeedbackClasses(registry);
  RegisterItemsClasses(registry);
  RegisterCameraClasses(registry);
  RegisterPlayerClasses(registry);
  RegisterWorldClasses(registry);
  RegisterArmyClasses(registry);
  RegisterWarClasses(registry);
  registry.Verify();
}

}  // namespace game
