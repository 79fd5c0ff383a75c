#pragma once
// Moves the player's character kinematically: the joystick's direction and strength become a heading
// and a speed, the root steps every physics step without walking off the ground, the visible model
// turns toward the heading, and the footing under it (ground, water, air) switches effects,
// animation and physics mode. Distances in world units, speeds in units per second.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/ScriptableProperty.h"
#include "game/player/FootStateData.h"

namespace engine {
class AnimationController;
class Rigidbody;
}  // namespace engine

namespace game {

class Scriptable_FootingState;

class CharacterMotor : public engine::Component {
 public:
  static constexpr float kRecoveryDepth = -10.f;   // below this height the character is put back
  static constexpr float kRecoveryHeight = 8.f;    // without known ground: where it reappears, and how
                                                   // far toward the origin
  static constexpr float kRecoveryBackoff = 1.5f;  // how far back from the last ground's edge it lands
  static constexpr float kAnimSpeedRate = 2.5f;    // "Speed" units per second the animation eases at
  static constexpr float kProbeDepth = 1.5f;       // the ground probe's reach below the root

  // Content.
  engine::Ref<engine::Object> graphics;  // the visible model, a child of the root
  ScriptableProperty<float> _moveSpeed;  // base speed
  float rotationSpeed = 10.f;            // turn rate of the model (about radians per second)
  std::vector<FootStateData> footdatas;  // one per footing
  engine::LayerMask groundMask;          // walkable ground
  engine::Ref<Scriptable_FootingState> stateSwapEvent;  // optional: publishes the footing
  float radius = 0.5f;                   // how far ahead the ground is probed
  float stayOnGroundStep = 10.f;         // degrees between headings tried at an edge
  float stayOnGroundMaxAngle = 45.f;     // degrees: headings are tried while below this

  // State.
  bool canMove = false;
  bool canGetInput = false;
  engine::Vec3 moveDirection{0.f};   // unit heading on the ground plane; zero before the first drag
  float speed = 0.f;
  engine::Vec3 RawMovementDir{0.f};  // the last joystick direction times strength
  FootingState CurrentState = FootingState::Air;
  engine::Ref<engine::AnimationController> anim;
  engine::Ref<engine::Rigidbody> rb;
  engine::Vec3 groundNormal{0.f, 1.f, 0.f};
  float targetAnimSpeed = 0.f;
  float currentAnimSpeed = 0.f;
  std::string speedHash = "Speed";  // the animation float the eased speed goes to
  float heighOffset = 0.f;

  engine::Object* Graphic() const { return graphics.get(); }
  float MoveSpeed() const;
  // The share of the full speed the character really covered in the last physics step (0 while it
  // stands at an edge, the joystick's strength on open ground); what the run animation shows.
  float RealSpeedShare() const { return realSpeedShare_; }
  // True after a fall put the character back, until the finger is lifted and pressed again: the
  // held joystick does not steer it off once more.
  bool WaitsForNewTouch() const { return waitForNewTouch_; }
  const FootStateData* StateData(FootingState state) const;

  // The joystick's drag and touch handlers.
  void Move(engine::Vec3 direction, float SpeedMultiplier);
  void OnTouch(bool down);
  // As Move, also while input is off; the joystick direction is not recorded.
  void ForceMove(engine::Vec3 direction, float Multiplier);
  void SetCanMove(bool CanMove, bool CanGetInput);
  // Turns the model to face direction at once (its horizontal part).
  void SetFaceDirection(engine::Vec3 direction);

  // The turns (degrees about +y) tried in order when the heading runs off the ground: 0, +step,
  // -step, +2 step, ... while their size stays below maxAngle; none when maxAngle is 0 or less.
  static std::vector<float> HeadingAngles(float step, float maxAngle);

  // What is under the root: the footing of the hit ground collider, or Air.
  FootingState GroundCheck(float maxDepth = kProbeDepth);
  // Where the character would be put back after falling from `fell` (world units).
  engine::Vec3 RecoveryPoint(engine::Vec3 fell) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vec3 Displacement(float dt) const;
  void Turn(float dt);
  void CheckFooting();
  void SwitchFooting(FootingState next);
  void RecoverFromFall();

  struct Probe {
    FootingState footing = FootingState::Air;
    engine::Vec3 normal{0.f, 1.f, 0.f};
    float height = 0.f;  // of the hit, when it hit ground of a known footing
    bool hit = false;
  };
  // The footing under a root position: a ray down from 1 unit above it, of the given length.
  Probe ProbeAt(engine::Vec3 root, float length) const;

  std::vector<float> headingAngles_;      // HeadingAngles of the content's step and maximum
  std::vector<FootStateData> stateData_;  // footdatas without repeated footings, in order
  float probeHitHeight_ = 0.f;            // where the last ground probe hit, when it did
  bool probeHit_ = false;
  float realSpeedShare_ = 0.f;
  bool waitForNewTouch_ = false;
  bool stoodOnGround_ = false;    // lastGround_ holds a place
  engine::Vec3 lastGround_{0.f};  // where the root last stood on Ground after a step

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
