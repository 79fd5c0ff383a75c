#include "game/world/Animal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationController.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/Container.h"
#include "game/items/InteractZone.h"
#include "game/items/ItemType.h"
#include "game/items/VectorMath.h"

namespace game {

namespace {

constexpr float kStopDistanceSq = 1.f;  // within 1 unit of its target the animal stands
constexpr float kSlowDown = 0.5f;       // stride share per unit left: it slows over its last 2 units
constexpr int kMunchChance = 30;        // per cent of stops that start a munch

}  // namespace

Animal* Animal::Create(engine::Vec3 startPos, float radius, std::function<void()> useCallBack) {
  auto* copy = Get<Animal>(nullptr, startPos, engine::kIdentity);
  if (!copy) return nullptr;
  copy->moveAreaCenter = startPos;
  copy->moveAreaRadius = radius;
  copy->useCallBack = std::move(useCallBack);
  copy->phase_ = AnimalStatus::Roaming;
  copy->Initiate();
  return copy;
}

// The catch zone hands over the carrier that walked in; it is listened to in code because a
// scene-wired call carries no argument. A copy made from a template keeps none of the template's
// code handlers, so each copy listens to its own zone.
void Animal::ObjectInitiated() {
  if (graphic) anim = graphic->GetComponent<engine::AnimationController>();
  if (zone) entry_ = zone->TriggerEnter.AddListener([this](Container& carrier) { PickedUp(carrier); });
  CheckLevel(playerLvl ? playerLvl->Value() : 0);
  if (!isUnlocked && playerLvl) level_ = playerLvl->ValueChangeEvent.Add([this](int level) { CheckLevel(level); });
}

void Animal::CheckLevel(int level) {
  isUnlocked = level >= minLvl;
  if (zone) zone->Activate(isUnlocked);
  if (isUnlocked) level_.Disconnect();
}

void Animal::Initiate() {
  canMove = true;
  PickTarget();
  if (zone) zone->Activate(isUnlocked);
}

AnimalStatus Animal::Status() const {
  if (phase_ == AnimalStatus::Roaming && !isUnlocked) return AnimalStatus::Locked;
  return phase_;
}

// A new target somewhere in the outer part of the wander area, so that each pick is a walk; the
// next pick comes after a few seconds whether or not the animal got there.
void Animal::PickTarget() {
  engine::Random& random = runtime().random();
  const float degrees = static_cast<float>(random.Range(0, 360));
  const float distance = random.Range(0.6f * moveAreaRadius, moveAreaRadius);
  targetPosition = moveAreaCenter + engine::AngleAxis(degrees, engine::kUp) * engine::kForward * distance;
  ScheduleTarget();
}

void Animal::ScheduleTarget() {
  const auto [shortest, longest] = std::minmax(moveDelayRange.x, moveDelayRange.y);
  CancelInvoke(kWander);
  Invoke(kWander, runtime().random().Range(shortest, longest), [this] { PickTarget(); });
}

// Without a curve the arcs are over at once.
float Animal::ArcProgress(float elapsed) const { return pickUpCurve.empty() ? 1.f : pickUpCurve.Evaluate(elapsed); }

// Walking uses the frame time, so the pace in units per second is the same at any frame rate.
void Animal::Update() {
  if (!canMove) return;
  const engine::Vec3 position = transform().position();
  const engine::Vec3 d = targetPosition - position;
  const float distanceSq = glm::dot(d, d);
  engine::Vec3 velocity(0.f);
  if (distanceSq < kStopDistanceSq) {
    SetState(kIdle);
  } else {
    SetState(kWalk);
    const float distance = std::sqrt(distanceSq);
    velocity = d / distance * std::min(distance * kSlowDown, 1.f);
  }
  if (velocity == engine::Vec3(0.f)) return;
  const float dt = runtime().time().deltaTime();
  transform().SetPosition(position + velocity * moveSpeed * dt);
  if (graphic) {
    engine::Transform& model = graphic->transform();
    model.SetLocalRotation(
        engine::Slerp(model.localRotation(), engine::LookRotation(velocity, engine::kUp), rotationSpeed * dt));
  }
}

void Animal::SetState(int state) {
  if (state == preState) return;
  if (state == kIdle && runtime().random().Range(0, 100) < kMunchChance && anim) anim->SetTrigger(kMunchTrigger);
  if (anim) anim->SetInteger(kStateParameter, state);
  preState = state;
}

void Animal::PickedUp(Container& container) {
  if (phase_ != AnimalStatus::Roaming || !container.PickAnimal(*this)) return;
  phase_ = AnimalStatus::Held;
  catchCallBack.Invoke();
  if (zone) zone->Activate(false);
  CancelInvoke(kWander);
  canMove = false;
  SetState(kHeld);
  StopSequence(motion_);
  motion_ = StartSequence(PickUp());
}

void Animal::DropedDown(engine::Vec3 dropPos) {
  phase_ = AnimalStatus::Roaming;
  StartDrop(dropPos, 1.5f * height, engine::kUp, [this] {
    canMove = true;
    if (zone) zone->Activate(isUnlocked);
    ScheduleTarget();
  });
}

// The callbacks are taken out before the animal switches off, so that a copy used again later never
// runs an old one.
void Animal::DropInPot(engine::Vec3 pos, std::function<void()> callback) {
  phase_ = AnimalStatus::Used;
  StartDrop(pos, kPotArcHeight, -engine::kUp, [this, callback = std::move(callback)] {
    if (callback) callback();
    if (auto used = std::exchange(useCallBack, nullptr)) used();
    transform().SetRotation(engine::kIdentity);
    if (graphic) graphic->transform().SetRotation(engine::kIdentity);
    object().SetActive(false);
  });
}

void Animal::StartDrop(engine::Vec3 end, float h, engine::Vec3 v, std::function<void()> done) {
  StopSequence(motion_);
  motion_ = StartSequence(Drop(end, h, v, std::move(done)));
}

// The animal is a child of the hold point now, so positions here are local to it. It starts facing
// away from the hold point and ends on its back, facing the carrier's way, height above the point.
engine::Sequence Animal::PickUp() {
  transform().SetLocalRotation(engine::kIdentity);
  const engine::Vec3 start = transform().localPosition();
  const engine::Quat startRot = engine::LookRotation(VectorMath::NormalizedOrZero(start), engine::kUp);
  const engine::Quat endRot = engine::LookRotation(engine::kForward, -engine::kUp);
  if (graphic) graphic->transform().SetLocalRotation(startRot);
  const engine::Vec3 end = height * engine::kUp;
  engine::Vec3 control = (start + end) * 0.5f;
  control.y = 1.5f * height;
  const float duration = ArcDuration();
  float elapsed = 0.f;
  while (true) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), duration);
    const float a = ArcProgress(elapsed);
    transform().SetLocalPosition(VectorMath::TriLerp(start, control, end, a));
    if (graphic) graphic->transform().SetLocalRotation(engine::Slerp(startRot, endRot, a));
    co_await engine::EndOfFrame{};
    if (elapsed >= duration) break;
  }
}

// The root leaves its holder and stands straight again while the model keeps how it looks, so the
// arc starts from the pose the animal was held in and turns it smoothly toward the landing. h is a
// world height: the arc's control point is halfway along at that height.
engine::Sequence Animal::Drop(engine::Vec3 end, float h, engine::Vec3 v, std::function<void()> done) {
  object().SetParent(nullptr, true);
  engine::Transform* model = graphic ? &graphic->transform() : nullptr;
  const engine::Quat look = model ? model->rotation() : engine::kIdentity;
  transform().SetRotation(engine::kIdentity);
  if (model) model->SetRotation(look);

  const engine::Vec3 start = transform().position();
  engine::Vec3 flat = end - start;
  flat.y = 0.f;
  flat = VectorMath::NormalizedOrZero(flat);
  if (flat == engine::Vec3(0.f)) flat = engine::kForward;
  const engine::Quat startRot = model ? model->localRotation() : engine::kIdentity;
  const engine::Quat endRot = engine::LookRotation(flat, v);
  const engine::Vec3 control{(start.x + end.x) * 0.5f, h, (start.z + end.z) * 0.5f};
  const float duration = ArcDuration();
  float elapsed = 0.f;
  while (true) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), duration);
    const float a = ArcProgress(elapsed);
    transform().SetPosition(VectorMath::TriLerp(start, control, end, a));
    if (model) model->SetLocalRotation(engine::Slerp(startRot, endRot, a));
    co_await engine::EndOfFrame{};
    if (elapsed >= duration) break;
  }
  if (done) done();
}

void Animal::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Animal>("Animal")
      .Base<PooledBehaviour>()
      .Fields("Type", &Animal::Type, "graphic", &Animal::graphic)
      .Field("moveSpeed", &Animal::moveSpeed, engine::Range(0, 1e3))
      .Field("rotationSpeed", &Animal::rotationSpeed, engine::Range(0, 1e3))
      .Field("pickUpCurve", &Animal::pickUpCurve)
      .Field("height", &Animal::height, engine::Range(0, 100))
      .Field("zone", &Animal::zone)
      .Field("moveDelayRange", &Animal::moveDelayRange, engine::Range(0, 1e4))
      .Field("playerLvl", &Animal::playerLvl)
      .Field("minLvl", &Animal::minLvl, engine::AtLeast(0))
      .Operation("Initiate", &Animal::Initiate);
}

}  // namespace game
