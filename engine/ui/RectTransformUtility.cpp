/*
 * Forwards rectangle queries to RectTransform and converts between viewport fractions and pixels
 * by the current screen size.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

namespace {
// Read afresh on each call, so a resized window takes effect at once.
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint) {
  return rect.ScreenToLocalPoint(screenPoint);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  return rect.ContainsScreenPoint(screenPoint);
}

// Multiplies per axis: on a 1080 by 1920 screen, (0.5, 0.25) becomes (540, 480).
Vec2 ViewportToScreenPoint(Vec2 viewport) { return viewport * ScreenSize(); }

Vec2 ScreenToViewportPoint(Vec2 screen) { return screen / ScreenSize(); }

// A squashed rectangle has no inside to speak of: its pivot stands in for every point.
CanvasPoint WorldToCanvasPosition(const RectTransform& rect, const Camera& camera, Vec3 world) {
  const Vec3 screen = camera.WorldToScreenPoint(world);
  const std::optional<Vec2> local = rect.ScreenToLocalPoint(Vec2(screen));
  // The two fields are independent: inFront comes from the projected depth alone, where 0 still
  // counts as in front, even when local fell back to the pivot.
  return {local.value_or(Vec2(0.f)), screen.z >= 0.f};
}

}  // namespace engine::RectTransformUtility
