#pragma once
// Camera-facing ribbons through a row of points (trails, lines), as plain coloured triangles that
// one draw call can take for many ribbons at once.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RibbonVertex {
  Vec3 position;  // world units
  Vec4 color;
};

// One point of a ribbon: where, how wide (world units) and in which colour.
struct RibbonPoint {
  Vec3 position;
  float width;
  Vec4 color;
};

// Appends two triangles per segment to out, each segment turned to face the eye (world point).
void AppendRibbon(std::span<const RibbonPoint> points, Vec3 eye, std::vector<RibbonVertex>& out);

}  // namespace engine
