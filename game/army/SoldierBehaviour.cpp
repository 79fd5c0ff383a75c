#include "game/army/SoldierBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/army/Soldier.h"
#include "game/items/VectorMath.h"

namespace game {

namespace {

constexpr float kIdleBelow = 0.1f;    // squared distance to movePos under which the soldier idles
constexpr float kWaveDelay = 0.3f;    // seconds
constexpr float kWaveLength = 2.3f;   // seconds before the model turns back
constexpr float kFacingReached = 0.999999f;  // |cos| of half the angle left: under a fifth of a degree

}  // namespace

void SoldierBehaviour::Initiate() {
  faceDir = defaultFace;
  if (engine::Object* model = graphic.get()) anim = model->GetComponentInChildren<engine::AnimationController>(true);
  host = object().GetComponent<Soldier>();
  if (Soldier* h = host.get())
    hostDeath_ = h->AddDeathHandler([this](IFightTarget&) { OnDeath(); });
  if (engine::AnimationController* a = anim.get())
    if (!a->layers.empty() && static_cast<int>(a->layers[0].states.size()) > kDeathClipIndex)
      decomposeDelay = a->layers[0].states[kDeathClipIndex].Length();
  rangeSqr = range * range;
}

void SoldierBehaviour::setFaceDir(engine::Quat rotation) {
  engine::Object* model = graphic.get();
  faced_ = false;
  if (!model) return;
  model->transform().SetLocalRotation(rotation);
  defaultFace = model->transform().forward();
}

// A reused soldier also lets go of whatever the last life was watching, so that the death of an
// old target never reaches the new life.
void SoldierBehaviour::ResetState() {
  isDead = false;
  targetDeath_.Disconnect();
  target.Reset();
  winEvent = nullptr;
  CancelInvoke();
  if (engine::AnimationController* a = anim.get()) {
    a->SetBool(kVictoryLoopParameter, true);
    a->Play(kIdleState);
  }
  stateShown_ = false;
  SetState(SoldierState::Idle);
  movePos = transform().position();
  if (engine::Object* model = graphic.get()) model->transform().SetForward(defaultFace);
  faceDir = defaultFace;
  faced_ = false;
}

void SoldierBehaviour::SetTargetPos(engine::Vec3 pos, float FollowSpeed) {
  movePos = pos;
  moveSpeed = FollowSpeed;
}

void SoldierBehaviour::Attack(IFightTarget* newTarget, std::function<void(SoldierBehaviour&)> win) {
  if (target || !newTarget) return;
  target.Reset(newTarget);
  winEvent = std::move(win);
  targetDeath_ = newTarget->AddDeathHandler([this](IFightTarget&) { FightWon(); });
}

void SoldierBehaviour::Disengage() {
  if (!target) return;
  targetDeath_.Disconnect();
  target.Reset();
  SetState(SoldierState::Idle);
}

void SoldierBehaviour::Hit() {
  if (IFightTarget* t = target.get())
    if (Soldier* h = host.get()) t->TakeDamage(h->Damage(), DamageType::Normal);
}

// The callback is taken out first: the squad's handler engages the next target, which may set a
// new callback while this one runs.
void SoldierBehaviour::FightWon() {
  Disengage();
  if (auto win = winEvent) win(*this);
}

// A dead soldier fights no more: it lets its target go, so that the target's later death does not
// hand it a new one.
void SoldierBehaviour::OnDeath() {
  isDead = true;
  targetDeath_.Disconnect();
  target.Reset();
  if (engine::AnimationController* a = anim.get()) a->Play(kDieState);
  Invoke("Decompose", decomposeDelay, [this] { Decompose(); });
}

// Hiding the soldier hands it back to its pool.
void SoldierBehaviour::Decompose() { object().SetActive(false); }

void SoldierBehaviour::WaveAtCamera() { Invoke("Wave", kWaveDelay, [this] { Wave(); }); }

void SoldierBehaviour::Wave() {
  defaultFace = glm::normalize(3.f * -engine::kForward + engine::kUp);
  if (engine::AnimationController* a = anim.get()) a->Play(kWaveState);
  Invoke("WaveEnd", kWaveLength, [this] { defaultFace = engine::kForward; });
}

// The controller hears only of changes: most steps leave a soldier in the state it was in.
void SoldierBehaviour::SetState(SoldierState state) {
  if (state == state_ && stateShown_) return;
  state_ = state;
  engine::AnimationController* a = anim.get();
  stateShown_ = a != nullptr;
  if (a) a->SetInteger(kStateParameter, static_cast<int>(state));
}

// With a target the soldier closes in at full speed until 5 units, then slower, and stands to
// fight once strictly within range. Without one it walks to movePos, slowing quadratically inside
// the last unit: near the point it counts as idle yet still drifts onto it.
void SoldierBehaviour::FixedUpdate() {
  if (isDead) return;
  const engine::Vec3 at = transform().position();
  engine::Vec3 velocity{0.f};
  if (IFightTarget* t = target.get()) {
    const engine::Vec3 v = t->position() - at;
    const float distanceSqr = glm::dot(v, v);
    if (distanceSqr < rangeSqr) {
      SetState(SoldierState::Fight);
    } else {
      SetState(SoldierState::Walk);
      velocity = VectorMath::NormalizedOrZero(v) * std::min(std::sqrt(distanceSqr) / kSlowDownDistance, 1.f);
    }
    if (distanceSqr > 0.f) faceDir = VectorMath::NormalizedOrZero(v);
  } else {
    const engine::Vec3 d{movePos.x - at.x, 0.f, movePos.z - at.z};
    const float s = glm::dot(d, d);
    velocity = VectorMath::NormalizedOrZero(d) * std::min(s, 1.f);
    if (s >= kIdleBelow) {
      SetState(SoldierState::Walk);
      faceDir = VectorMath::NormalizedOrZero(d);
    } else {
      SetState(SoldierState::Idle);
      faceDir = defaultFace;
    }
  }
  const float dt = runtime().time().deltaTime();
  if (velocity != engine::Vec3(0.f)) transform().SetPosition(at + velocity * moveSpeed * dt);
  // A model already facing its way is left as it is (most steps of a fight).
  if (faced_ && faceDir == facedDir_) return;
  if (engine::Object* model = graphic.get()) {
    engine::Transform& t = model->transform();
    const engine::Quat goal = engine::LookRotation(faceDir, engine::kUp);
    faced_ = std::abs(glm::dot(t.localRotation(), goal)) >= kFacingReached;
    facedDir_ = faceDir;
    if (!faced_) t.SetLocalRotation(engine::Slerp(t.localRotation(), goal, dt * rotationSpeed));
  }
}

void SoldierBehaviour::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierBehaviour>("SoldierBehaviour")
      .Field("graphic", &SoldierBehaviour::graphic)
      .Field("moveSpeed", &SoldierBehaviour::moveSpeed, engine::AtLeast(0))
      .Field("range", &SoldierBehaviour::range, engine::Positive())
      .Field("AttackRate", &SoldierBehaviour::AttackRate, engine::AtLeast(0))
      .Operation("Disengage", &SoldierBehaviour::Disengage)
      .Operation("WaveAtCamera", &SoldierBehaviour::WaveAtCamera)
      .Check([](const SoldierBehaviour& b, engine::LoadContext& ctx) {
        if (!b.graphic) ctx.Fail("graphic", "a soldier's behaviour needs the model it turns");
      });
}

}  // namespace game
