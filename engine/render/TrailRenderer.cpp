/*
 * Records an object's path as timed points and drops them as they age. Each late update passes the
 * position and game time to Record, which prunes first and then may append, so the points stay
 * ordered by time.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<TrailRenderer*>& TrailRenderer::Enabled() { return EnabledList<TrailRenderer>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void TrailRenderer::Prune(double now) {
  const double oldest = now - static_cast<double>(time);
  // The search stops at the first young enough point, which relies on the oldest being in front.
  // With time 0.5 at now 10, a point from 9.5 goes and one from 9.6 stays; if none qualifies, the
  // whole trail is erased.
  const auto firstKept =
      std::find_if(points_.begin(), points_.end(), [&](const TrailPoint& p) { return p.time > oldest; });
  points_.erase(points_.begin(), firstKept);
}

void TrailRenderer::Record(Vec3 position, double now) {
  Prune(now);
  if (!emitting) return;
  // An object at rest adds nothing, so its trail shrinks away as the points expire.
  if (!points_.empty() && glm::distance(points_.back().position, position) < minVertexDistance) return;
  points_.push_back({position, now});
}

void TrailRenderer::LateUpdate() { Record(transform().position(), runtime().time().time()); }

void TrailRenderer::OnEnable() {
  Clear();
  listed_.Join(this);
}

void TrailRenderer::OnDisable() { listed_.Leave(); }

void TrailRenderer::RegisterClass(ClassRegistry& registry) {
  registry.Register<TrailRenderer>("TrailRenderer")
      .Fields("time", &TrailRenderer::time, "minVertexDistance", &TrailRenderer::minVertexDistance, "startWidth",
              &TrailRenderer::startWidth, "endWidth", &TrailRenderer::endWidth, "startColor",
              &TrailRenderer::startColor, "endColor", &TrailRenderer::endColor, "additive", &TrailRenderer::additive,
              "emitting", &TrailRenderer::emitting)
      .Operation("Clear", &TrailRenderer::Clear);
}

}  // namespace engine
