#pragma once
// What a splash blends and where it writes it: a transform's world position, its Euler angles, its
// world rotation or its local scale. Each blend clamps its progress to [0, 1].

#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Vectors blend linearly, component by component.
struct SplashVector {
  using Value = engine::Vec3;
  static Value Blend(Value a, Value b, float t);
};

struct SplashPosition : SplashVector {
  static Value Read(const engine::Transform& t);
  static void Write(engine::Transform& t, Value v);
};

// Euler angles in degrees, with no wrapping at 360.
struct SplashEuler : SplashVector {
  static void Write(engine::Transform& t, Value v);
};

struct SplashScale : SplashVector {
  static Value Read(const engine::Transform& t);
  static void Write(engine::Transform& t, Value v);
};

struct SplashRotation {
  using Value = engine::Quat;
  static Value Read(const engine::Transform& t);
  static void Write(engine::Transform& t, Value v);
  // The normalised linear blend of two rotations along the shorter way.
  static Value Blend(Value a, Value b, float t);
};

}  // namespace game
