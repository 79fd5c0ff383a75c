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
#ifndef NDEBUG
  // A class that skips a registered base is a programming error. Checking it compares every class
  // with every other (about a millisecond of each start), so development builds check at every
  // start and the tests check the release build; a release start trusts them.
  registry.Verify();
#endif
}

}  // namespace game
