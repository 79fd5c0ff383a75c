#include "game/items/GeometricFormula.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/items/VectorMath.h"

namespace game {

engine::Vec3 GeometricFormula::BezierFromula(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t) {
  return VectorMath::TriLerp(p0, p1, p2, t);
}

engine::Vec3 GeometricFormula::BezierFromula(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                             float t) {
  const float u = std::clamp(t, 0.f, 1.f);
  const engine::Vec3 a = VectorMath::TriLerp(p0, p1, p2, u);
  const engine::Vec3 b = VectorMath::TriLerp(p1, p2, p3, u);
  return a + (b - a) * u;
}

namespace {

// A zero leg (two equal points) has no direction; normalising it would spread NaN through every
// handle, so it counts as no direction and the other leg decides.
engine::Vec3 UnitOrZero(engine::Vec3 v) {
  const float length = glm::length(v);
  return length > 0.f ? v / length : engine::Vec3(0.f);
}

}  // namespace

// The ends mirror their only neighbour through themselves, so their one handle points along the
// segment. A single point has no neighbour to mirror: it gets its record with both handles at zero.
std::vector<BezierClass> GeometricFormula::BezierList_MakeHandler(std::span<const engine::Vec3> points) const {
  std::vector<BezierClass> result;
  const std::size_t n = points.size();
  result.reserve(n);
  if (n == 1) {
    result.emplace_back().points[1] = points[0];
    return result;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vec3 point = points[i];
    const engine::Vec3 prev = i == 0 ? 2.f * points[0] - points[1] : points[i - 1];
    const engine::Vec3 next = i == n - 1 ? 2.f * points[n - 1] - points[n - 2] : points[i + 1];
    const engine::Vec3 back = point - prev;
    const engine::Vec3 forward = next - point;
    const engine::Vec3 dir = UnitOrZero((UnitOrZero(forward) + UnitOrZero(back)) * 0.5f);
    BezierClass& record = result.emplace_back();
    record.points[1] = point;
    if (i != 0) record.points[0] = point - dir * glm::length(back) * handlerPerc;
    if (i != n - 1) record.points[2] = point + dir * glm::length(forward) * handlerPerc;
  }
  return result;
}

engine::Vec3 GeometricFormula::WorldToScreen(engine::Vec3 position, const engine::RectTransform& rect) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return engine::Vec3(0.f);
  const engine::Vec3 v = camera->WorldToViewportPoint(position);
  const float w = rect.sizeDelta.x;
  const float h = rect.sizeDelta.y;
  return {v.x * w - w * 0.5f, v.y * h - h * 0.5f, 0.f};
}

engine::Vec3 GeometricFormula::ScreenToViewPort_anchorPosition(const engine::RectTransform& fullScreenRect,
                                                               engine::Vec3 screenPos) {
  const engine::Vec2 size = fullScreenRect.size();
  const float sw = static_cast<float>(engine::Screen::width());
  const float sh = static_cast<float>(engine::Screen::height());
  return {screenPos.x * size.x / sw - size.x * 0.5f, screenPos.y * size.y / sh - size.y * 0.5f, screenPos.z};
}

void GeometricFormula::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GeometricFormula>("GeometricFormula").Field("handlerPerc", &GeometricFormula::handlerPerc);
}

}  // namespace game
