#pragma once
// A trail behind a moving object: points of its path recorded in the late update and kept for
// `time` seconds of game time, drawn as a camera-facing ribbon from the object (head) back to the
// oldest point (tail), with width and colour blended from head to tail.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/EnabledList.h"

namespace engine {

struct TrailPoint {
  Vec3 position;  // world units
  double time;    // game time it was recorded, seconds
};

class TrailRenderer : public Component {
 public:
  float time = 0.5f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // world units between recorded points
  float startWidth = 0.3f;         // world units at the head
  float endWidth = 0.f;            // world units at the tail
  Vec4 startColor{1.f};
  Vec4 endColor{1.f, 1.f, 1.f, 0.f};
  bool additive = false;
  // While false, no new points are recorded; the old ones still age out.
  bool emitting = true;

  // Forgets every recorded point.
  void Clear() { points_.clear(); }
  // Oldest first.
  const std::vector<TrailPoint>& points() const { return points_; }

  // Records the object's position (when emitting and far enough from the last point) and drops
  // the points older than `time` at game time `now`; the late update calls it.
  void Record(Vec3 position, double now);
  void Prune(double now);

  // The components drawn this frame: enabled, on objects active in the hierarchy.
  static const std::vector<TrailRenderer*>& Enabled();

 protected:
  void LateUpdate() override;
  // A trail switched on starts from where its object is, never streaking from where it was.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<TrailPoint> points_;
  EnabledList<TrailRenderer>::Place listed_;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
