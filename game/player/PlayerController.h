#pragma once
// Wires the character's motor to the joystick, publishes the player's transform, gives the camera its
// look point and cuts the joystick off while an interface panel is open.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/camera/ICameraTarget.h"

namespace game {

class CharacterMotor;
class InputProvider;
class ScriptableTransform;

class PlayerController : public engine::Component, public ICameraTarget {
 public:
  engine::Ref<InputProvider> inputProvider;
  engine::Ref<ScriptableTransform> playerTransform;
  engine::Ref<CharacterMotor> motor;  // found on the same object
  engine::Vec3 boostDirection{0.f};   // offset of the camera's look point

  // Connects (true) or disconnects (false) the motor from the joystick; disconnecting stops it.
  // Repeating either changes nothing: the motor hears each joystick event at most once.
  void Plug(bool plug) override;
  std::function<engine::Vec3()> CamlookPos() override;
  void SetSpeedBoostMode(engine::Vec3 direction) override { boostDirection = direction; }

  void AnyPanelOpen() { Plug(false); }
  void AllPanelClose() { Plug(true); }

  // Whether the joystick reaches the motor now.
  bool plugged() const { return touch_.Connected(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Connection touch_;
  engine::Connection drag_;
  engine::Connection panelShown_;
  engine::Connection panelsHidden_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
