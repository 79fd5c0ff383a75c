#pragma once
// Triangles in an object's local space (vertices and three indices per triangle), with builders for
// the ground shapes: a plane, a box and a grid of heights. Front faces wind counter-clockwise seen
// from outside (for the ground: seen from above).

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  Vec3 boundsMin{0.f};       // of the vertices that triangles use
  Vec3 boundsMax{0.f};

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
  // Drops triangles with indices outside the vertices (returns how many) and recomputes the bounds.
  std::size_t Validate();

  // A flat rectangle of size.x by size.y (along x and z) on y = 0, facing up, centred on the origin.
  static TriangleMesh Plane(Vec2 size);
  // A closed box of that size centred on the origin, facing outward.
  static TriangleMesh Box(Vec3 size);
  // size.x by size.y (along x and z) in cells × cells squares, centred on the origin, facing up;
  // heights give y at the (cells + 1)² corners, row by row along +z, each row along +x (missing: 0).
  static TriangleMesh Grid(Vec2 size, int cells, std::span<const float> heights);
};

}  // namespace engine
