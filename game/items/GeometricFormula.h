#pragma once
// Curve formulas (quadratic and cubic Bezier, smoothing handles) and world/screen to interface
// conversions (canvas units relative to a rectangle's centre).

#include <span>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/items/BezierClass.h"

namespace engine {
class RectTransform;
}

namespace game {

class GeometricFormula : public engine::Component {
 public:
  // A handle's length as a fraction of the distance to the neighbouring point.
  float handlerPerc = 0.3f;

  // The quadratic curve from p0 to p2 bending toward p1 (the same as VectorMath::TriLerp).
  static engine::Vec3 BezierFromula(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
  // The cubic curve from p0 to p3 with control points p1 and p2; t is clamped to 0..1.
  static engine::Vec3 BezierFromula(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);

  // One record per point, in order; the first has no back handle and the last no forward handle.
  // Empty in, empty out; a single point gets no handles.
  std::vector<BezierClass> BezierList_MakeHandler(std::span<const engine::Vec3> points) const;

  // Where the main camera sees `position`, relative to the centre of `rect` (its size delta);
  // the origin when there is no main camera.
  static engine::Vec3 WorldToScreen(engine::Vec3 position, const engine::RectTransform& rect);
  // A pixel position as a position relative to the centre of a rectangle covering the screen; z kept.
  static engine::Vec3 ScreenToViewPort_anchorPosition(const engine::RectTransform& fullScreenRect,
                                                      engine::Vec3 screenPos);

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
