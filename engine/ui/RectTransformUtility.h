#pragma once
// Projections between the world, the viewport, the screen and an interface rectangle's own space.
// Screen points are pixels (origin bottom left, +y up); viewport points run 0..1 across the screen;
// local points are canvas units relative to the rectangle's pivot.

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// A world point seen on an interface rectangle.
struct CanvasPoint {
  Vec2 local{0.f};      // in the rectangle's own space
  bool inFront = true;  // false when the point is behind the camera (its projection is mirrored)
};

namespace RectTransformUtility {

// A screen point in the rectangle's own space; empty when the rectangle is squashed to nothing.
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
// A viewport point in screen pixels, and back.
Vec2 ViewportToScreenPoint(Vec2 viewport);
Vec2 ScreenToViewportPoint(Vec2 screen);
// A world point, projected by the camera, in the rectangle's own space.
CanvasPoint WorldToCanvasPosition(const RectTransform& rect, const Camera& camera, Vec3 world);

}  // namespace RectTransformUtility

}  // namespace engine
