#pragma once
// An axis-aligned box in world space (world units): a collider's bounds.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{0.f};
  Vec3 extents{0.f};  // half the size along each axis

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.f; }
  bool Contains(Vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(glm::abs(o.center - center), extents + o.extents));
  }
  // The point of the box nearest to p.
  Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min(), max()); }
};

}  // namespace engine
