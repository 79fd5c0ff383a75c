/*
 * Stores a line's points, hands them out in world units, and keeps the component in the shared
 * enabled list only between its enable and its disable. Indexed access is bounds-checked: a bad
 * index is ignored on writing and reads as the origin.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/EnabledList.h"

namespace engine {

const std::vector<LineRenderer*>& LineRenderer::Enabled() { return EnabledList<LineRenderer>::All(); }

// Normally gone from the list since its disable; this keeps the list sound whatever happens.
void LineRenderer::SetPositionCount(int count) {
  // Going from 2 points to 5 repeats the second one three times; a negative count is taken as 0
  // and empties the list.
  const Vec3 fill = positions.empty() ? Vec3(0.f) : positions.back();
  positions.resize(static_cast<std::size_t>(std::max(0, count)), fill);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3(0.f);
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  // World-space points come back as a plain copy. Local ones are transformed anew on every call,
  // so the line follows its object.
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

void LineRenderer::OnEnable() { listed_.Join(this); }
void LineRenderer::OnDisable() { listed_.Leave(); }

void LineRenderer::RegisterClass(ClassRegistry& registry) {
  registry.Register<LineRenderer>("LineRenderer")
      .Fields("positions", &LineRenderer::positions, "useWorldSpace", &LineRenderer::useWorldSpace, "loop",
              &LineRenderer::loop, "startWidth", &LineRenderer::startWidth, "endWidth", &LineRenderer::endWidth,
              "startColor", &LineRenderer::startColor, "endColor", &LineRenderer::endColor, "additive",
              &LineRenderer::additive);
}

}  // namespace engine
