/*
 * Flies a pooled copy along a three-point curve, reports its amount on arrival and switches the
 * copy off. Both Create overloads obtain a copy, choose local or world positions and hand over to
 * Begin, which resets the flight state and starts it at once or through a named delayed call. From
 * then on Update advances the flight each frame for as long as the move flag is set.
 */
#include "game/items/Collectible.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/items/VectorMath.h"

namespace game {

namespace {

const engine::Vec3 kBack{0.f, 0.f, -1.f};

}  // namespace

Collectible* Collectible::Create(engine::Object* Parent, engine::Vec3 StartPos, engine::Vec3 EndPos, int Amount,
                                 std::function<void(int)> CallBack, float startdelay, float delay) {
  // Checked before a copy is requested, so a refused call takes nothing from the pool.
  if (!CallBack) throw std::invalid_argument("a collectible needs a callback");
  auto* copy = Get<Collectible>(Parent, false);
  if (!copy) return nullptr;
  // The arc bows to one side of the straight line, in the canvas plane.
  const engine::Vec3 side =
      VectorMath::NormalizedOrZero(glm::cross(VectorMath::NormalizedOrZero(EndPos - StartPos), kBack));
  // Flying from (0,0,0) to (200,0,0) gives side (0,1,0), so a push of 150 puts the control point
  // at (100,150,0).
  const float push = copy->runtime().random().Range(CurveRange.x, CurveRange.y);
  // Set before Begin, which already places the copy by this flag; a reused copy may still hold the
  // other overload's choice.
  copy->byWorld_ = false;
  copy->Begin(StartPos, (StartPos + EndPos) * 0.5f + side * push, EndPos, Amount, std::move(CallBack), startdelay,
              delay);
  return copy;
}

Collectible* Collectible::Create(engine::Object* Parent, engine::Vec3 StartPos, engine::Vec3 MidPos,
                                 engine::Vec3 EndPos, int Amount, std::function<void(int)> CallBack, float startdelay,
                                 float delay) {
  if (!CallBack) throw std::invalid_argument("a collectible needs a callback");
  auto* copy = Get<Collectible>(Parent, false);
  if (!copy) return nullptr;
  copy->byWorld_ = true;
  copy->Begin(StartPos, MidPos, EndPos, Amount, std::move(CallBack), startdelay, delay);
  return copy;
}

void Collectible::Begin(engine::Vec3 start, engine::Vec3 mid, engine::Vec3 end, int Amount,
                        std::function<void(int)> callBack, float startdelay, float delay) {
  StartPos = start;
  MidPos = mid;
  EndPos = end;
  Place(start);
  transform().SetLocalScale(engine::Vec3(1.f));
  CallBack = std::move(callBack);
  amount = Amount;
  time = 0.f;
  _MoveTime = MoveTime + delay;
  StartMove(startdelay);
  Created.Invoke();
}

void Collectible::SetIcon(const std::string& icon) {
  if (Icon) Icon->sprite = icon;
}

void Collectible::OnMove(float) {}

void Collectible::StartMove(float startdelay) {
  // A delayed start still pending from an earlier flight would otherwise set this one moving too
  // soon.
  CancelInvoke(kEnableIcon);
  if (startdelay <= 0.f) {
    if (Icon) Icon->SetEnabled(true);
    move = true;
    return;
  }
  if (Icon) Icon->SetEnabled(false);
  move = false;
  Invoke(kEnableIcon, startdelay, [this] { EnableIcon(); });
}

void Collectible::EnableIcon() {
  if (Icon) Icon->SetEnabled(true);
  move = true;
}

// Interface elements are placed by their rectangle; anything else by its transform.
void Collectible::Place(engine::Vec3 position) {
  if (auto* rect = object().GetComponent<engine::RectTransform>()) {
    if (byWorld_)
      rect->SetScreenPosition({position.x, position.y});
    else
      rect->anchoredPosition = {position.x, position.y};
    return;
  }
  if (byWorld_)
    transform().SetPosition(position);
  else
    transform().SetLocalPosition(position);
}

// A zero flight time arrives in its first moving frame.
void Collectible::Update() {
  if (!move) return;
  // The clamp makes the last fraction exactly 1, which the arrival test relies on: with a total of
  // 0.8 s, 0.79 + 0.02 becomes 0.8.
  time = std::min(time + runtime().time().deltaTime(), _MoveTime);
  const float f = _MoveTime > 0.f ? time / _MoveTime : 1.f;
  // The curve shapes only position and scale. Arrival goes by f, so a curve ending below 1 still
  // finishes on time, just short of EndPos.
  const float a = MoveCurve.Evaluate(f);
  Place(VectorMath::TriLerp(StartPos, MidPos, EndPos, a));
  transform().SetLocalScale(engine::Vec3(engine::Lerp(SizeDelta.x, SizeDelta.y, a)));
  OnMove(f);
  if (f < 1.f) return;
  move = false;
  // CallBack is emptied before the call, so one flight reports once and the copy keeps nothing the
  // callback captured. The copy is switched off only after the callback returns.
  if (auto arrived = std::exchange(CallBack, nullptr)) arrived(amount);
  object().SetActive(false);
}

void Collectible::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Collectible>("Collectible")
      .Base<PooledBehaviour>()
      .Fields("Icon", &Collectible::Icon, "MoveTime", &Collectible::MoveTime, "CurveRange", &Collectible::CurveRange,
              "MoveCurve", &Collectible::MoveCurve, "SizeDelta", &Collectible::SizeDelta);
}

}  // namespace game
