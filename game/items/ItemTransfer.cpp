#include "game/items/ItemTransfer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/items/VectorMath.h"

namespace game {

void ItemTransfer::ObjectInitiated() { duration = DropCurve.length(); }

ItemTransfer* ItemTransfer::Create(engine::Vec3 Pos, engine::Vec3 TargetPoint, std::function<void()> CallBack) {
  auto* copy = Get<ItemTransfer>(nullptr, Pos, engine::kIdentity);
  if (!copy) return nullptr;
  copy->callBack = std::move(CallBack);
  copy->Goto([TargetPoint] { return TargetPoint; });
  return copy;
}

// The target is held by a weak reference to its object: a station or rank point that goes away
// mid-flight leaves the item to land where the target last was.
ItemTransfer* ItemTransfer::Create(engine::Vec3 Pos, engine::Transform& TargetPoint, std::function<void()> CallBack) {
  auto* copy = Get<ItemTransfer>(nullptr, Pos, engine::kIdentity);
  if (!copy) return nullptr;
  copy->callBack = std::move(CallBack);
  engine::Ref<engine::Object> target(TargetPoint.object());
  copy->Goto([target, last = TargetPoint.position() + engine::kUp]() mutable {
    if (target) last = target->transform().position() + engine::kUp;
    return last;
  });
  return copy;
}

// The side vector is perpendicular to the flight and to world right, flipped to point up, so arcs
// bow upward and sideways; a flight along world x has none and flies straight. The control point
// is fixed here: only the end of the arc follows a moving target.
void ItemTransfer::Goto(std::function<engine::Vec3()> target) {
  engine::Random& random = runtime().random();
  startRot = engine::LookRotation(random.OnUnitSphere());
  transform().SetRotation(startRot);
  targetRot = engine::AngleAxis(180.f, random.OnUnitSphere()) * startRot;
  startPos = transform().position();
  endPos = std::move(target);
  const engine::Vec3 end = endPos();
  engine::Vec3 side = glm::cross(VectorMath::NormalizedOrZero(end - startPos), engine::kRight);
  side.y = std::abs(side.y);
  midPos = (end + startPos) * 0.5f + VectorMath::NormalizedOrZero(side) * CurveAmount;
  time = 0.f;
  update = true;
}

void ItemTransfer::Update() {
  if (!update) return;
  time = std::min(time + runtime().time().deltaTime(), duration);
  transform().SetPosition(VectorMath::TriLerp(startPos, midPos, endPos(), DropCurve.Evaluate(time)));
  transform().SetRotation(engine::Slerp(startRot, targetRot, duration > 0.f ? time / duration : 1.f));
  if (!SizeCurve.empty()) transform().SetLocalScale(engine::Vec3(SizeCurve.Evaluate(time)));
  if (time >= duration) OnReach();
}

// The callback runs before the copy goes back to its pool, in the frame of arrival; it is moved
// out first, so that a copy reused later never runs an old callback.
void ItemTransfer::OnReach() {
  update = false;
  if (auto arrived = std::exchange(callBack, nullptr)) arrived();
  object().SetActive(false);
}

void ItemTransfer::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ItemTransfer>("ItemTransfer")
      .Base<PooledBehaviour>()
      .Fields("CurveAmount", &ItemTransfer::CurveAmount, "DropCurve", &ItemTransfer::DropCurve, "SizeCurve",
              &ItemTransfer::SizeCurve);
}

}  // namespace game
