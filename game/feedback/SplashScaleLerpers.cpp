/*
 * Each step clamps t to 0..1, interpolates, stores the result and then writes it to the target, if
 * one is set.
 */
#include "game/feedback/SplashScaleLerpers.h"

#include "engine/core/Transform.h"

namespace game {

void SplashScaleLerper_Vector3::OnSplashLoop(float t) {
  SetCurrentValue(engine::Lerp(Start(), End(), engine::Clamp01(t)));
  if (engine::Transform* target = targetTransform.get()) target->SetLocalScale(CurrentValue());
}

void SplashScaleLerper_Transform::OnSplashLoop(float t) {
  engine::Transform* from = Start();
  engine::Transform* to = End();
  // With either end missing, the step leaves both the stored value and the target unchanged.
  if (!from || !to) return;
  SetCurrentValue(engine::Lerp(from->localScale(), to->localScale(), engine::Clamp01(t)));
  if (engine::Transform* target = targetTransform.get()) target->SetLocalScale(CurrentValue());
}

}  // namespace game
