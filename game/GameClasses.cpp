#include "game/GameClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EngineClasses.h"
#include "game/camera/CameraClasses.h"
#include "game/feedback/FeedbackClasses.h"
#include "game/feedback/FeedbackEffectClasses.h"
#include "game/framework/FlowClasses.h"
#include "game/framework/FrameworkClasses.h"
#include "game/framework/GameLayers.h"
#include "game/framework/PoolClasses.h"
#include "game/items/ItemsClasses.h"
#include "game/player/PlayerClasses.h"
#include "game/player/ToolClasses.h"
#include "game/tutorial/TutorialClasses.h"
#include "game/ui/UiClasses.h"
#include "game/world/CaptureClasses.h"
#include "game/world/WorldClasses.h"

namespace game {

// Bases before the classes that derive from them: a class takes its base's fields when it registers.
void RegisterGameClasses(engine::ClassRegistry& registry) {
  engine::RegisterEngineClasses(registry);
  NameGameLayers();
  RegisterFrameworkValueClasses(registry);
  RegisterFrameworkPoolClasses(registry);
  RegisterFrameworkFlowClasses(registry);
  game::RegisterUiClasses(registry);  // qualified: the engine has one of that name too
  RegisterTutorialClasses(registry);
  RegisterFeedbackEffectClasses(registry);
  RegisterFeedbackClasses(registry);
  RegisterItemsClasses(registry);
  RegisterCameraClasses(registry);
  RegisterPlayerClasses(registry);
  RegisterToolClasses(registry);
  RegisterWorldClasses(registry);
  RegisterCaptureClasses(registry);
}

}  // namespace game
