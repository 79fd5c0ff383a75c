#pragma once
// How a soldier moves and fights. Without a target it walks to the point its squad gives it,
// slowing down within the last unit; with one it walks up to it and, once strictly within range,
// fights: the attack clip's hit frame calls Hit. The visible model turns toward where the soldier
// goes; the soldier's root never turns. Movement runs every physics step (0.02 s); distances in
// world units, speeds in world units per second.
//
// A soldier holds one target at a time: Attack is ignored until the target dies (FightWon, which
// calls the win callback so that the squad hands out the next one) or Disengage is called.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/IFightTarget.h"

namespace engine {
class AnimationController;
class Object;
}  // namespace engine

namespace game {

class Soldier;

class SoldierBehaviour : public engine::Component {
 public:
  // The controller's integer parameter "State".
  enum class SoldierState { Idle = 0, Walk = 1, Fight = 2 };

  static constexpr float rotationSpeed = 13.f;  // turn factor per second toward faceDir
  static constexpr const char* kStateParameter = "State";
  static constexpr const char* kVictoryLoopParameter = "VictoryLoop";
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kDieState = "Die";
  static constexpr const char* kVictoryState = "Victory";
  static constexpr const char* kWaveState = "Wave";
  static constexpr int kDeathClipIndex = 2;  // the controller's third state is the death clip
  static constexpr float kSlowDownDistance = 5.f;  // nearer than this, a chase slows down

  // Content.
  engine::Ref<engine::Object> graphic;  // the visible model, a child that turns
  float moveSpeed = 3.f;
  float range = 1.5f;       // attack range
  float AttackRate = 0.5f;  // seconds from the end of one attack to the next

  // State.
  engine::Ref<engine::AnimationController> anim;  // found under graphic
  engine::Vec3 movePos{0.f};                      // where to walk without a target
  engine::Ref<Soldier> host;
  FightTargetRef target;
  std::function<void(SoldierBehaviour&)> winEvent;  // the squad's, or empty
  float decomposeDelay = 1.f;  // seconds from death to removal: the death clip's length
  bool isDead = true;          // until the first reset
  float rangeSqr = 0.f;
  engine::Vec3 defaultFace = engine::kForward;  // where the idle model faces (world)
  engine::Vec3 faceDir = engine::kForward;      // where the model turns to (world)

  SoldierState state() const { return state_; }

  // Once per instance (the soldier's pool hook): finds the parts and listens to the host's death.
  void Initiate();
  // Turns the model to rotation; idle, it faces that way from now on.
  void setFaceDir(engine::Quat rotation);
  // Alive, idle, without a target, standing where it is.
  void ResetState();
  void SetTargetPos(engine::Vec3 pos, float FollowSpeed);
  // Engages target (nothing while one is engaged, or for none); winEvent runs when it dies.
  void Attack(IFightTarget* newTarget, std::function<void(SoldierBehaviour&)> winEvent);
  void Disengage();
  // The attack's hit frame: the target takes the host's damage.
  virtual void Hit();
  // Waves at the camera a moment from now (a new kind's first soldier).
  void WaveAtCamera();
  void Wave();

  void FixedUpdate() override;

 protected:
  void SetState(SoldierState state);

 private:
  void FightWon();
  void OnDeath();
  void Decompose();

  engine::ScopedConnection hostDeath_;
  engine::ScopedConnection targetDeath_;
  SoldierState state_ = SoldierState::Idle;
  bool stateShown_ = false;  // the controller's "State" is state_
  bool faced_ = false;        // the model faces facedDir_
  engine::Vec3 facedDir_{0.f};

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
