#pragma once
// Stateless curve formulas: the quadratic arc every flight in the game follows (world units).

#include "engine/core/Math.h"

namespace game {

class VectorMath {
 public:
  VectorMath() = delete;

  // The quadratic Bezier from p1 to p3 bending toward p2; t is clamped to 0..1.
  static engine::Vec3 TriLerp(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
  // v scaled to length 1; the zero vector (length below 1e-6) stays zero instead of becoming NaN.
  static engine::Vec3 NormalizedOrZero(engine::Vec3 v);
};

}  // namespace game
