#include "game/feedback/SplashRotationLerpers.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace game {

// A component-wise blend, normalised; b is negated first when the two lie in opposite
// hemispheres, so that the blend takes the shorter way as the platform's own blend does.
engine::Quat SplashRotationBlend(engine::Quat a, engine::Quat b, float t) {
  const float k = engine::Clamp01(t);
  if (glm::dot(a, b) < 0.f) b = -b;
  const engine::Quat q(a.w + (b.w - a.w) * k, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k);
  const float length = glm::length(q);
  return length > 0.f ? q / length : a;
}

void SplashRotationLerper_Vector3::OnSplashLoop(float t) {
  SetCurrentValue(engine::Lerp(Start(), End(), engine::Clamp01(t)));
  if (engine::Transform* target = targetTransform.get()) target->SetEulerAngles(CurrentValue());
}

void SplashRotationLerper_Quaternioin::OnSplashLoop(float t) {
  SetCurrentValue(SplashRotationBlend(Start(), End(), t));
  if (engine::Transform* target = targetTransform.get()) target->SetRotation(CurrentValue());
}

void SplashRotationLerper_Transform::OnSplashLoop(float t) {
  engine::Transform* from = Start();
  engine::Transform* to = End();
  if (!from || !to) return;
  SetCurrentValue(SplashRotationBlend(from->rotation(), to->rotation(), t));
  if (engine::Transform* target = targetTransform.get()) target->SetRotation(CurrentValue());
}

}  // namespace game
