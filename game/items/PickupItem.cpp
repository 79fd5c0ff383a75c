#include "game/items/PickupItem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/items/Container.h"
#include "game/items/VectorMath.h"

namespace game {

namespace {

// The rotation that turns +y onto direction: how setting an object's up direction turns it.
engine::Quat UpTo(engine::Vec3 direction) {
  const engine::Vec3 d = VectorMath::NormalizedOrZero(direction);
  if (d == engine::Vec3(0.f)) return engine::kIdentity;
  const engine::Vec3 axis = glm::cross(engine::kUp, d);
  const float cosine = std::clamp(glm::dot(engine::kUp, d), -1.f, 1.f);
  if (glm::length(axis) < 1e-6f) return cosine > 0.f ? engine::kIdentity : engine::AngleAxis(180.f, engine::kRight);
  return engine::AngleAxis(glm::degrees(std::acos(cosine)), axis);
}

void SetUp(engine::Object& object, engine::Vec3 up) { object.transform().SetRotation(UpTo(up)); }

}  // namespace

void PickupItem::ObjectInitiated() {
  dropDuration = dropCurve.length();
  if (graphic) graphicScale_ = graphic->transform().localScale();
}

PickupItem* PickupItem::Create(engine::Vec3 Position, engine::Vec3 targetPos, int value) {
  auto* copy = Get<PickupItem>(nullptr, Position, engine::kIdentity);
  if (!copy) return nullptr;
  copy->ActivateCollider(false);
  copy->CancelTimeLimit();
  copy->Value = value;
  copy->CurrentDrop = copy->StartSequence(copy->ThrowCurved(targetPos));
  return copy;
}

void PickupItem::_ThrowCurved(engine::Vec3 targetpos) {
  StopSequence(CurrentDrop);
  CurrentDrop = StartSequence(ThrowCurved(targetpos));
}

void PickupItem::ActivateCollider(bool active) {
  if (ps) {
    if (active)
      ps->Play(true);
    else
      ps->Stop(true);
  }
  if (col) col->SetEnabled(active);
}

void PickupItem::Deactive() {
  CancelInvoke(kDeactive);
  object().SetActive(false);
}

void PickupItem::CancelTimeLimit() {
  CancelInvoke(kDeactive);
  CancelInvoke(kFade);
  StopSequence(fading_);
  if (graphic) graphic->transform().SetLocalScale(graphicScale_);
}

// A drop nobody came for shrinks away over its last seconds instead of blinking out.
engine::Sequence PickupItem::FadeOut() {
  const float length = std::max(1e-3f, fadeTime);
  float elapsed = 0.f;
  while (elapsed < length) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), length);
    if (graphic) graphic->transform().SetLocalScale(graphicScale_ * (1.f - elapsed / length));
    co_await engine::EndOfFrame{};
  }
}

void PickupItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(kCatcherTag)) return;
  if (Container* catcher = other.GetComponentInParent<Container>()) Collect(*catcher);
}

// The throw runs once in the frame of Create and then at the end of every frame, each time a frame
// time further, so the spin speed taken from the first frame's time is the pace of the whole spin.
// After the landing clip it waits two frame ends before the pickup can be collected, so a carrier
// standing on the landing spot takes it only once it has visibly settled.
engine::Sequence PickupItem::ThrowCurved(engine::Vec3 targetpos) {
  engine::Runtime& rt = runtime();
  engine::Random& random = rt.random();
  engine::Object* shown = graphic.get();
  const engine::Vec3 restUp = shown ? shown->transform().up() : engine::kUp;
  const engine::Vec3 start = transform().position();
  const engine::Vec3 axis = VectorMath::NormalizedOrZero(random.OnUnitSphere() * rotationPower);
  const float degreesPerSecond = static_cast<float>(random.Range(800, 1000));
  const engine::Vec3 spin = axis * degreesPerSecond * rt.time().deltaTime();
  if (shown) SetUp(*shown, random.OnUnitSphere());
  float elapsed = 0.f;

  while (elapsed < dropDuration) {
    elapsed = std::min(elapsed + rt.time().deltaTime(), dropDuration);
    const float p = std::clamp(dropCurve.Evaluate(elapsed), 0.f, 1.f);
    if (graphic) {
      const engine::Vec3 up = graphic->transform().up();
      SetUp(*graphic, engine::Euler(spin * rotationSpeedCurve.Evaluate(elapsed)) * up);
    }
    transform().SetPosition({start.x + (targetpos.x - start.x) * p, targetpos.y + heightCurve.Evaluate(elapsed),
                             start.z + (targetpos.z - start.z) * p});
    co_await engine::EndOfFrame{};
  }

  if (anim) {
    anim->Play();
    if (!idleAnimName.empty()) anim->Queue(idleAnimName);
  }
  if (graphic) SetUp(*graphic, restUp);
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};

  ActivateCollider(true);
  CurrentDrop = {};
  if (hasTimeLimit) {
    Invoke(kDeactive, timeLimit, [this] { Deactive(); });
    if (fadeTime > 0.f)
      Invoke(kFade, std::max(0.f, timeLimit - fadeTime), [this] { fading_ = StartSequence(FadeOut()); });
  }
}

void PickupItem::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PickupItem>("PickupItem")
      .Base<PooledBehaviour>()
      .Fields("anim", &PickupItem::anim, "idleAnimName", &PickupItem::idleAnimName, "col", &PickupItem::col, "graphic",
              &PickupItem::graphic, "hasTimeLimit", &PickupItem::hasTimeLimit, "timeLimit", &PickupItem::timeLimit,
              "dropCurve", &PickupItem::dropCurve, "heightCurve", &PickupItem::heightCurve, "rotationSpeedCurve",
              &PickupItem::rotationSpeedCurve, "rotationPower", &PickupItem::rotationPower, "ps", &PickupItem::ps,
              "Value", &PickupItem::Value, "fadeTime", &PickupItem::fadeTime)
      .Operation("Deactive", [](PickupItem& p) { p.Deactive(); });
}

}  // namespace game
