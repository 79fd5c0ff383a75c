#pragma once
// One point of a smoothed poly-line with its handles: points[0] back handle, [1] the point, [2] forward.

#include <array>

#include "engine/core/Math.h"

namespace game {

class BezierClass {
 public:
  BezierClass() = default;
  BezierClass(engine::Vec3 point, engine::Vec3 backHandler, engine::Vec3 forwardHandler)
      : points{backHandler, point, forwardHandler} {}

  std::array<engine::Vec3, 3> points{engine::Vec3(0.f), engine::Vec3(0.f), engine::Vec3(0.f)};
};

}  // namespace game
