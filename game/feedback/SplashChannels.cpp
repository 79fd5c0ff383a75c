#include "game/feedback/SplashChannels.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace game {

engine::Vec3 SplashVector::Blend(engine::Vec3 a, engine::Vec3 b, float t) {
  return engine::Lerp(a, b, engine::Clamp01(t));
}

engine::Vec3 SplashPosition::Read(const engine::Transform& t) { return t.position(); }
void SplashPosition::Write(engine::Transform& t, engine::Vec3 v) { t.SetPosition(v); }

void SplashEuler::Write(engine::Transform& t, engine::Vec3 v) { t.SetEulerAngles(v); }

engine::Quat SplashRotation::Read(const engine::Transform& t) { return t.rotation(); }
void SplashRotation::Write(engine::Transform& t, engine::Quat v) { t.SetRotation(v); }
// A component-wise blend, normalised; b is negated first when the two lie in opposite
// hemispheres, so that the blend takes the shorter way as the platform's own blend does.
engine::Quat SplashRotation::Blend(engine::Quat a, engine::Quat b, float t) {
  const float k = engine::Clamp01(t);
  if (glm::dot(a, b) < 0.f) b = -b;
  const engine::Quat q(a.w + (b.w - a.w) * k, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k);
  const float length = glm::length(q);
  return length > 0.f ? q / length : a;
}

engine::Vec3 SplashScale::Read(const engine::Transform& t) { return t.localScale(); }
void SplashScale::Write(engine::Transform& t, engine::Vec3 v) { t.SetLocalScale(v); }

}  // namespace game
