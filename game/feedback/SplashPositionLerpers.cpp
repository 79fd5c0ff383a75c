#include "game/feedback/SplashPositionLerpers.h"

#include "engine/core/Transform.h"

namespace game {

void SplashPositionLerper_Vector3::OnSplashLoop(float t) {
  SetCurrentValue(engine::Lerp(Start(), End(), engine::Clamp01(t)));
  if (engine::Transform* target = targetTransform.get()) target->SetPosition(CurrentValue());
}

// The ends are read now, so the splash follows transforms that move while it runs; with one of
// them gone the splash leaves the value and the target where they were.
void SplashPositionLerper_Transform::OnSplashLoop(float t) {
  engine::Transform* from = Start();
  engine::Transform* to = End();
  if (!from || !to) return;
  SetCurrentValue(engine::Lerp(from->position(), to->position(), engine::Clamp01(t)));
  if (engine::Transform* target = targetTransform.get()) target->SetPosition(CurrentValue());
}

}  // namespace game
