#include "game/player/PlayerClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/JoystickDisplay.h"
#include "game/player/TestRide.h"

namespace game {

// The joystick's state, its radii and the provider's cache are run-time values, not content.
void RegisterPlayerClasses(engine::ClassRegistry& r) {
  r.Register<InputManager>("InputManager")
      .Base<engine::Component>()
      .Field("_dragMin", &InputManager::_dragMin)
      .Field("_dragMax", &InputManager::_dragMax)
      .Field("_freeMove", &InputManager::_freeMove)
      .Field("_distanceSensitive", &InputManager::_distanceSensitive)
      .Field("_handleFollowSpeed", &InputManager::_handleFollowSpeed);
  r.Register<InputProvider>("InputProvider")
      .Base<engine::DataAsset>()
      .Field("_managerTemplate", &InputProvider::_managerTemplate);
  r.Register<TestRide>("TestRide")
      .Base<engine::Component>()
      .Field("Speed", &TestRide::Speed)
      .Field("inputProvider", &TestRide::inputProvider);
  r.Register<JoystickDisplay>("JoystickDisplay")
      .Base<engine::Component>()
      .Field("inputProvider", &JoystickDisplay::inputProvider)
      .Field("background", &JoystickDisplay::background)
      .Field("handle", &JoystickDisplay::handle);
}

}  // namespace game
