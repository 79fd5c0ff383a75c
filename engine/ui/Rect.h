#pragma once
// An axis-aligned rectangle (min and max corners; canvas units or pixels, +y up).

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }
  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges included.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
