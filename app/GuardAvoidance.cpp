#include "app/GuardAvoidance.h"

#include <algorithm>

namespace app {

using engine::Vec2;

bool InGuardZone(Vec2 point, std::span<const GuardZone> zones) {
  return std::any_of(zones.begin(), zones.end(),
                     [&](const GuardZone& z) { return glm::length(point - z.centre) < z.radius + kGuardMargin; });
}

// Each zone ahead adds a sideways pull, along its edge on the side the walk already leans to,
// the stronger the nearer and the more squarely ahead it lies; inside one, the way out wins.
Vec2 SteerClear(Vec2 at, Vec2 direction, std::span<const GuardZone> zones) {
  Vec2 way = direction;
  for (const GuardZone& z : zones) {
    const Vec2 to = z.centre - at;
    const float d = glm::length(to);
    if (d < 1e-4f) continue;
    const Vec2 toward = to / d;
    const float clearance = d - (z.radius + kGuardMargin);
    if (clearance < 0.f) {
      way -= toward * 4.f;
      continue;
    }
    const float ahead = glm::dot(direction, toward);
    if (clearance >= kGuardLookAhead || ahead <= 0.f) continue;
    Vec2 side{-toward.y, toward.x};
    if (glm::dot(side, direction) < 0.f) side = -side;
    way += side * (2.f * ahead * (1.f - clearance / kGuardLookAhead));
  }
  const float length = glm::length(way);
  return length > 1e-4f ? way / length : direction;
}

}  // namespace app
