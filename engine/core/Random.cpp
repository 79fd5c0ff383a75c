#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// The distributions are written out here rather than taken from <random>, whose results differ
// between standard libraries; the same seed must give the same game everywhere.
float Random::Range(float min, float max) {
  const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(min + (max - min) * unit);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 6.2831853f);
  const float r = std::sqrt(Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vec3 Random::OnUnitSphere() {
  const float z = Range(-1.f, 1.f);
  const float angle = Range(0.f, 6.2831853f);
  const float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace engine
