/*
 * Describes the joystick, animation, footing, motor and controller types to the class registry,
 * one chain per type. A chain gives the type's name, its base if it has one, and then the members
 * reachable by name, each string paired with a member pointer. The strings are the registered
 * names, so changing one changes what the registry knows even when the C++ member keeps its own
 * name. Members left out stay private to the running code.
 */
#include "game/player/PlayerClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/anim/AnimationController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ScriptableTransform.h"
#include "game/framework/Scriptable_FootingState.h"
#include "game/player/CharAnimCallback.h"
#include "game/player/CharacterMotor.h"
#include "game/player/FootStateData.h"
#include "game/player/FootStepManager.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/JoystickDisplay.h"
#include "game/player/PlayerController.h"
#include "game/player/TestRide.h"

namespace game {

// The joystick's state, its radii and the provider's cache are run-time values, not content.
void RegisterPlayerClasses(engine::ClassRegistry& r) {
  // The drag limits are registered as fractions of the shorter screen side, not as pixels, so one
  // setting fits every resolution: on a 1000-pixel side the defaults 0.02 and 0.1 mean 20 and 100
  // pixels.
  r.Register<InputManager>("InputManager")
      .Base<engine::Component>()
      .Field("_dragMin", &InputManager::_dragMin)
      .Field("_dragMax", &InputManager::_dragMax)
      .Field("_freeMove", &InputManager::_freeMove)
      .Field("_distanceSensitive", &InputManager::_distanceSensitive)
      .Field("_handleFollowSpeed", &InputManager::_handleFollowSpeed);
  // The template may stay empty: inputManager() then builds a manager with default values, unless
  // a scene already holds one.
  r.Register<InputProvider>("InputProvider")
      .Base<engine::DataAsset>()
      .Field("_managerTemplate", &InputProvider::_managerTemplate);
  r.Register<TestRide>("TestRide")
      .Base<engine::Component>()
      .Field("Speed", &TestRide::Speed)
      .Field("inputProvider", &TestRide::inputProvider);
  // An empty reference here is tolerated: LateUpdate treats a missing provider as no touch, and
  // Show skips a missing ring or knob.
  r.Register<JoystickDisplay>("JoystickDisplay")
      .Base<engine::Component>()
      .Field("inputProvider", &JoystickDisplay::inputProvider)
      .Field("background", &JoystickDisplay::background)
      .Field("handle", &JoystickDisplay::handle);
  // Cast is registered as an operation, a method reachable by name, next to the callback field.
  r.Register<CharAnimCallback>("CharAnimCallback")
      .Base<engine::Component>()
      .Field("CastCallBack", &CharAnimCallback::CastCallBack)
      .Operation("Cast", &CharAnimCallback::Cast);
  r.Register<FootStepManager>("FootStepManager")
      .Base<engine::Component>()
      .Field("footPs", &FootStepManager::footPs)
      .Operation("FootReach", &FootStepManager::FootReach);

  // The one chain here without a base, since this type is registered as plain data rather than as
  // a component or asset.
  r.Register<FootStateData>("FootStateData")
      .Field("Type", &FootStateData::Type)
      .Field("SpeedMulti", &FootStateData::SpeedMulti)
      .Field("ColliderTag", &FootStateData::ColliderTag)
      .Field("AnimfootingIndex", &FootStateData::AnimfootingIndex)
      .Field("IsKinematic", &FootStateData::IsKinematic)
      .Field("DesiredHeight", &FootStateData::DesiredHeight)
      .Field("ChangePS", &FootStateData::ChangePS)
      .Field("ActivePS", &FootStateData::ActivePS)
      .Field("trail", &FootStateData::trail);
  r.Register<CharacterMotor>("CharacterMotor")
      .Base<engine::Component>()
      .Field("graphics", &CharacterMotor::graphics)
      .Field("_moveSpeed", &CharacterMotor::_moveSpeed)
      .Field("rotationSpeed", &CharacterMotor::rotationSpeed)
      .Field("footdatas", &CharacterMotor::footdatas)
      .Field("groundMask", &CharacterMotor::groundMask)
      .Field("stateSwapEvent", &CharacterMotor::stateSwapEvent)
      .Field("radius", &CharacterMotor::radius)
      .Field("stayOnGroundStep", &CharacterMotor::stayOnGroundStep)
      .Field("stayOnGroundMaxAngle", &CharacterMotor::stayOnGroundMaxAngle);
  // Only the component base is declared, although the class also implements ICameraTarget. The
  // motor may be left unset, because Awake looks for it on the same object.
  r.Register<PlayerController>("PlayerController")
      .Base<engine::Component>()
      .Field("inputProvider", &PlayerController::inputProvider)
      .Field("playerTransform", &PlayerController::playerTransform)
      .Field("motor", &PlayerController::motor)
      .Field("boostDirection", &PlayerController::boostDirection);
}

}  // namespace game
