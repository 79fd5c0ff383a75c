#pragma once
// The part of an image that a fill keeps, and the clipping of drawn triangles to it. Works in the
// image's own space (+y up), so it holds for rotated and scaled images alike; no drawing library needed.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

// A vertex of interface geometry: position, texture coordinate, colour packed as R, G, B, A bytes
// from the lowest (the way the drawing library keeps it).
struct UiVertex {
  Vec2 position{0.f};
  Vec2 uv{0.f};
  std::uint32_t color = 0xFFFFFFFFu;
};

// Keeps the points p with dot(normal, p) >= offset.
struct HalfPlane {
  Vec2 normal{0.f};
  float offset = 0.f;
};

// What a fill keeps: everything, or the union of convex pieces (each the meet of its half-planes);
// no pieces is nothing.
struct FillRegion {
  bool everything = false;
  std::vector<std::vector<HalfPlane>> pieces;
};

// The region of a box (own space, +y up) kept by a fill of amount (clamped to 0..1). Radial fills
// sweep about the box's centre from the origin side, clockwise or not as the screen shows it.
FillRegion MakeFillRegion(ImageFillMethod method, int origin, bool clockwise, float amount, const Rect& box);

// Clips a list of triangles (three vertices each) to a region, appending the kept triangles to out;
// cut edges get interpolated texture coordinates and colours.
void ClipTriangles(std::span<const UiVertex> triangles, const FillRegion& region, std::vector<UiVertex>& out);

}  // namespace engine
