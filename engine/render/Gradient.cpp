/*
 * Finds the first key at or after t and blends towards it from the key before; outside the keys,
 * the nearest end colour holds.
 */
#include "engine/render/Gradient.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

Vec4 EvaluateGradient(std::span<const ColorKey> keys, float t) {
  if (keys.empty()) return Vec4(1.f);
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const ColorKey& a = keys[i - 1];
      const ColorKey& b = keys[i];
      const float span = b.time - a.time;
      // Keys at 0.2 and 0.6 with t = 0.3 mix a quarter of the way; nearly coincident keys skip the
      // division and give b's colour.
      return span > 1e-6f ? glm::mix(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys.back().color;
}

void ColorKey::RegisterClass(ClassRegistry& registry) {
  registry.Register<ColorKey>("ColorKey").Field("time", &ColorKey::time).Field("color", &ColorKey::color);
}

}  // namespace engine
