#pragma once
// The camera: a perspective view along its +z, and projections between world, viewport and screen.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right; screen points are
// pixels with the origin at the bottom left and +y up. The z of a projected point is its distance
// in front of the camera in world units (negative behind it).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.f;       // vertical, degrees
  float nearClipPlane = 0.3f;     // world units
  float farClipPlane = 500.f;     // world units
  Vec4 backgroundColor{0.53f, 0.78f, 0.95f, 1.f};
  int depth = 0;                  // cameras draw in ascending depth

  // The camera that draws the world: the enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* main();

  float aspect() const;
  Mat4 projectionMatrix() const;
  Mat4 worldToCameraMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
