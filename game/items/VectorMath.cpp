#include "game/items/VectorMath.h"

#include <algorithm>

namespace game {

// Repeated interpolation rather than the polynomial: it is what the flights were tuned against and it
// lands exactly on p1 and p3 at the ends.
engine::Vec3 VectorMath::TriLerp(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  const float u = std::clamp(t, 0.f, 1.f);
  const engine::Vec3 a = p1 + (p2 - p1) * u;
  const engine::Vec3 b = p2 + (p3 - p2) * u;
  return a + (b - a) * u;
}

engine::Vec3 VectorMath::NormalizedOrZero(engine::Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : engine::Vec3(0.f);
}

}  // namespace game
