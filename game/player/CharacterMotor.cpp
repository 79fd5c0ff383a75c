#include "game/player/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/Scriptable_FootingState.h"

namespace game {

using engine::Vec3;

namespace {

// Used when the content has no entry for a footing the probe found: full speed, falling when not on
// something solid, nothing to show.
const FootStateData& FallbackData(FootingState state) {
  static FootStateData ground{FootingState::Ground, 1.f, "", 0, true, 0.f, {}, {}, {}};
  static FootStateData water{FootingState::Water, 1.f, "", 1, true, 0.f, {}, {}, {}};
  static FootStateData air{FootingState::Air, 1.f, "", 2, false, 0.f, {}, {}, {}};
  switch (state) {
    case FootingState::Ground: return ground;
    case FootingState::Water: return water;
    case FootingState::Air: break;
  }
  return air;
}

Vec3 Horizontal(Vec3 v) { return Vec3{v.x, 0.f, v.z}; }

}  // namespace

std::vector<float> CharacterMotor::HeadingAngles(float step, float maxAngle) {
  std::vector<float> angles;
  if (maxAngle <= 0.f) return angles;
  angles.push_back(0.f);
  for (int k = 1; step > 0.f && k * step < maxAngle; ++k) {
    angles.push_back(k * step);
    angles.push_back(-k * step);
  }
  return angles;
}

float CharacterMotor::MoveSpeed() const { return _moveSpeed.Value() * StateData(CurrentState)->SpeedMulti; }

const FootStateData* CharacterMotor::StateData(FootingState state) const {
  for (const FootStateData& d : stateData_)
    if (d.Type == state) return &d;
  return &FallbackData(state);
}

void CharacterMotor::Awake() {
  if (engine::Object* g = graphics.get()) anim = g->GetComponentInChildren<engine::AnimationController>(true);
  rb = object().GetComponent<engine::Rigidbody>();
  headingAngles_ = HeadingAngles(stayOnGroundStep, stayOnGroundMaxAngle);
  stateData_.clear();
  for (const FootStateData& d : footdatas) {
    bool repeated = false;
    for (const FootStateData& known : stateData_) repeated = repeated || known.Type == d.Type;
    if (repeated) {
      spdlog::error("{}: CharacterMotor lists footing {} twice; the later entry is ignored", object().name(),
                    static_cast<int>(d.Type));
      continue;
    }
    stateData_.push_back(d);
  }
}

void CharacterMotor::OnEnable() {
  const bool onGround = GroundCheck() == FootingState::Ground;
  if (engine::AnimationController* a = anim.get()) a->SetBool("OnGround", onGround);
}

void CharacterMotor::Start() {
  canMove = true;
  CurrentState = FootingState::Air;
}

void CharacterMotor::Move(Vec3 direction, float SpeedMultiplier) {
  if (!canGetInput || waitForNewTouch_) return;
  RawMovementDir = direction * SpeedMultiplier;
  ForceMove(direction, SpeedMultiplier);
}

void CharacterMotor::ForceMove(Vec3 direction, float Multiplier) {
  targetAnimSpeed = Multiplier;
  speed = MoveSpeed() * Multiplier;
  const Vec3 flat = Horizontal(direction);
  // A direction straight up or down has no heading; keep the last one rather than turning to nothing.
  if (glm::length(flat) > 1e-6f) moveDirection = glm::normalize(flat);
}

// A new press ends the wait after a fall: the finger that was held then has been lifted.
void CharacterMotor::OnTouch(bool down) {
  if (down) waitForNewTouch_ = false;
  if (!canGetInput) return;
  targetAnimSpeed = 0.f;
  speed = 0.f;
  RawMovementDir = Vec3{0.f};
}

void CharacterMotor::SetCanMove(bool CanMove, bool CanGetInput) {
  canMove = CanMove;
  canGetInput = CanGetInput;
}

void CharacterMotor::SetFaceDirection(Vec3 direction) {
  engine::Object* g = graphics.get();
  const Vec3 flat = Horizontal(direction);
  if (!g || glm::length(flat) < 1e-6f) return;
  g->transform().SetForward(glm::normalize(flat));
}

// The run shows the speed the character really makes: held against an edge it eases into its idle
// instead of running on the spot.
void CharacterMotor::Update() {
  const float dt = runtime().time().deltaTime();
  const float shown = std::min(targetAnimSpeed, realSpeedShare_);
  currentAnimSpeed = engine::MoveTowards(currentAnimSpeed, shown, kAnimSpeedRate * dt);
  if (engine::AnimationController* a = anim.get()) {
    a->SetFloat(speedHash, currentAnimSpeed);
    if (engine::Input::GetKeyDown(engine::Key::R)) a->SetTrigger("Cast");  // developer shortcut
  }
}

void CharacterMotor::FixedUpdate() {
  if (!canMove) {
    realSpeedShare_ = 0.f;
    return;
  }
  const float dt = runtime().time().fixedDeltaTime();
  const Vec3 step = Displacement(dt);
  const float intended = speed * dt;
  realSpeedShare_ = intended > 0.f ? targetAnimSpeed * glm::length(Horizontal(step)) / intended : 0.f;
  transform().Translate(step);
  Turn(dt);
  CheckFooting();
}

// On the ground the character never steps where no ground is: it tries headings turned further and
// further from the joystick's, alternating sides, and slides along an edge at the speed of its
// component along the chosen heading.
Vec3 CharacterMotor::Displacement(float dt) const {
  if (CurrentState != FootingState::Ground) return moveDirection * speed * dt;
  const Vec3 root = transform().position();
  for (const float angle : headingAngles_) {
    const Vec3 heading = engine::AngleAxis(angle, engine::kUp) * moveDirection;
    const Vec3 origin = root + heading * radius + Vec3{0.f, 1.f, 0.f};
    if (engine::Physics::Raycast(origin, -engine::kUp, 2.f, groundMask))
      return heading * speed * dt * std::cos(glm::radians(angle));
  }
  return Vec3{0.f};
}

// The fraction grows as the remaining gap shrinks, so the model turns at a nearly constant rate and
// lands exactly on the heading.
void CharacterMotor::Turn(float dt) {
  engine::Object* g = graphics.get();
  if (!g || glm::length(moveDirection) < 0.5f) return;  // no heading yet: keep the model's rotation
  const Vec3 forward = g->transform().forward();
  const float d = glm::distance(forward, moveDirection);
  if (d <= 0.01f) return;
  const Vec3 next = engine::Slerp(forward, moveDirection, std::min(1.f, rotationSpeed / d * dt));
  if (glm::length(next) > 1e-6f) g->transform().SetForward(next);
}

// Ground of no known footing holds nothing up: it counts as no hit.
CharacterMotor::Probe CharacterMotor::ProbeAt(Vec3 root, float length) const {
  Probe probe;
  const auto hit = engine::Physics::Raycast(root + Vec3{0.f, 1.f, 0.f}, -engine::kUp, length, groundMask,
                                            engine::QueryTriggerInteraction::Ignore);
  if (!hit) return probe;
  for (const FootStateData& d : stateData_)
    if (hit->collider->CompareTag(d.ColliderTag)) {
      probe.footing = d.Type;
      probe.normal = hit->normal;
      probe.height = hit->point.y;
      probe.hit = true;
      break;
    }
  return probe;
}

FootingState CharacterMotor::GroundCheck(float maxDepth) {
  const Probe probe = ProbeAt(transform().position(), heighOffset + maxDepth);
  probeHit_ = probe.hit;
  groundNormal = probe.normal;
  if (probe.hit) probeHitHeight_ = probe.height;
  return probe.footing;
}

void CharacterMotor::CheckFooting() {
  const FootingState f = GroundCheck();
  if (f != CurrentState) SwitchFooting(f);
  // Nothing in the collision world pushes back, so on a footing that holds the character up it
  // stands on the probed surface: it steps down into water and back up onto the shore.
  if (probeHit_ && StateData(CurrentState)->IsKinematic) {
    Vec3 p = transform().position();
    if (p.y != probeHitHeight_) {
      p.y = probeHitHeight_;
      transform().SetPosition(p);
    }
  }
  if (CurrentState == FootingState::Ground && probeHit_) {
    stoodOnGround_ = true;
    lastGround_ = transform().position();
  }
  RecoverFromFall();
}

void CharacterMotor::SwitchFooting(FootingState next) {
  const FootStateData& incoming = *StateData(next);
  const FootStateData& outgoing = *StateData(CurrentState);
  if (engine::ParticleSystem* ps = incoming.ActivePS.get()) {
    ps->Play();
    if (engine::TrailRenderer* t = incoming.trail.get()) t->emitting = true;
    if (ParticlePool* change = incoming.ChangePS.get()) change->Play(transform().position());
  }
  if (engine::ParticleSystem* ps = outgoing.ActivePS.get()) {
    ps->Stop();
    if (engine::TrailRenderer* t = outgoing.trail.get()) t->emitting = false;
  }
  CurrentState = next;
  if (engine::Rigidbody* body = rb.get()) body->isKinematic = incoming.IsKinematic;
  heighOffset = incoming.DesiredHeight;
  if (Scriptable_FootingState* published = stateSwapEvent.get()) published->SetValue(next);
  if (engine::AnimationController* a = anim.get()) a->SetInteger("FootingState", incoming.AnimfootingIndex);
}

// A character that has stood on the ground goes back onto it: a little inland of the last place it
// stood, where there is ground there, else that place itself. Dropping it 8 units nearer the world's
// origin (all there is to go by before it ever stood anywhere) can land it in water it walked off.
Vec3 CharacterMotor::RecoveryPoint(Vec3 fell) const {
  if (!stoodOnGround_) {
    const Vec3 n = glm::length(fell) > 1e-6f ? glm::normalize(fell) : Vec3{0.f};
    return Vec3{fell.x - kRecoveryHeight * n.x, kRecoveryHeight, fell.z - kRecoveryHeight * n.z};
  }
  const Vec3 back = Horizontal(lastGround_ - fell);
  if (glm::length(back) > 1e-4f) {
    const Vec3 inland = lastGround_ + glm::normalize(back) * kRecoveryBackoff;
    const Probe probe = ProbeAt(Vec3{inland.x, lastGround_.y, inland.z}, 2.f);
    if (probe.hit && probe.footing == FootingState::Ground) return Vec3{inland.x, probe.height, inland.z};
  }
  return lastGround_;
}

// The finger that steered the character off is still held; until it is lifted and pressed again the
// joystick does not move it, or it would walk straight off once more.
void CharacterMotor::RecoverFromFall() {
  const Vec3 p = transform().position();
  if (p.y >= kRecoveryDepth) return;
  transform().SetPosition(RecoveryPoint(p));
  if (engine::Rigidbody* body = rb.get()) body->Stop();
  speed = 0.f;
  targetAnimSpeed = 0.f;
  RawMovementDir = Vec3{0.f};
  waitForNewTouch_ = true;
}

void CharacterMotor::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CharacterMotor>("CharacterMotor")
      .Fields("graphics", &CharacterMotor::graphics, "_moveSpeed", &CharacterMotor::_moveSpeed, "rotationSpeed",
              &CharacterMotor::rotationSpeed, "footdatas", &CharacterMotor::footdatas, "groundMask",
              &CharacterMotor::groundMask, "stateSwapEvent", &CharacterMotor::stateSwapEvent, "radius",
              &CharacterMotor::radius)
      .Field("stayOnGroundStep", &CharacterMotor::stayOnGroundStep, engine::Range(1, 90))
      .Field("stayOnGroundMaxAngle", &CharacterMotor::stayOnGroundMaxAngle, engine::Range(0, 180));
}

}  // namespace game
