/*
 * Routes joystick events to the character's motor and opens or closes that route as interface
 * panels come and go. Awake settles the motor reference, Start makes the first connection and
 * subscribes to the panel events, and both panel handlers end in Plug, which is the one place that
 * changes the route.
 */
#include "game/player/PlayerController.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraFocusManager.h"
#include "game/framework/ScriptableTransform.h"
#include "game/player/CharacterMotor.h"
#include "game/player/InputProvider.h"
#include "game/ui/GameUIPanelsManager.h"

namespace game {

// A motor set in content wins over the lookup. Start relies on this having run, because Plug(true)
// does nothing without a motor.
void PlayerController::Awake() {
  if (!motor) motor = object().GetComponent<CharacterMotor>();
  if (ScriptableTransform* published = playerTransform.get()) published->transform = &object();
}

void PlayerController::Start() {
  if (CharacterMotor* m = motor.get()) m->SetCanMove(true, true);
  Plug(true);
  CameraFocusManager::SetMainFocus(*this);
  panelsHidden_ = GameUIPanelsManager::OnAllPanelsHide.Add([this] { AllPanelClose(); });
  panelShown_ = GameUIPanelsManager::OnAnyPanelShow.Add([this] { AnyPanelOpen(); });
}

// The handlers capture this, so they must not outlive the controller. The joystick connections are
// dropped directly rather than through Plug(false), which would also call the motor during
// teardown.
void PlayerController::OnDestroy() {
  panelsHidden_.Disconnect();
  panelShown_.Disconnect();
  touch_.Disconnect();
  drag_.Disconnect();
}

// The pair is held as connections, so that a second Plug(true) cannot make the motor hear every
// event twice and a single Plug(false) always leaves the joystick disconnected.
void PlayerController::Plug(bool plug) {
  CharacterMotor* m = motor.get();
  InputProvider* provider = inputProvider.get();
  if (plug) {
    if (plugged() || !m || !provider) return;
    // The motor is looked up again on each event, so the handler does nothing once the reference
    // is empty.
    touch_ = provider->OnTouch([this](bool down) {
      if (CharacterMotor* target = motor.get()) target->OnTouch(down);
    });
    drag_ = provider->OnDrag([this](engine::Vec3 direction, float strength) {
      if (CharacterMotor* target = motor.get()) target->Move(direction, strength);
    });
    return;
  }
  touch_.Disconnect();
  drag_.Disconnect();
  // The finger may still be down, and its release can no longer reach the motor, so the release is
  // sent here.
  if (m) m->OnTouch(false);
}

// The returned function holds a reference instead of this and gives the origin once that is empty.
// It reads the offset on each call: position (2, 0, 3) with boost (0, 0, 1) gives (2, 0, 4).
std::function<engine::Vec3()> PlayerController::CamlookPos() {
  engine::Ref<PlayerController> self(this);
  return [self]() -> engine::Vec3 {
    const PlayerController* c = self.get();
    return c ? c->transform().position() + c->boostDirection : engine::Vec3{0.f};
  };
}

void PlayerController::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerController>("PlayerController")
      .Fields("inputProvider", &PlayerController::inputProvider, "playerTransform", &PlayerController::playerTransform,
              "motor", &PlayerController::motor, "boostDirection", &PlayerController::boostDirection);
}

}  // namespace game
