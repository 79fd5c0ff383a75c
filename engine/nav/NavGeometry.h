#pragma once
// Walkable ground handed to the navigation mesh: triangles in world space (world units).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavGeometry {
  std::vector<Vec3> positions;         // world units
  std::vector<std::uint32_t> indices;  // three per triangle, into positions

  // A flat rectangle facing up, size.x along x by size.y along z, centred on center.
  static NavGeometry Rectangle(Vec3 center, Vec2 size);
  // The six faces of an axis-aligned box of full extents size centred on center; only its top is walkable.
  static NavGeometry Box(Vec3 center, Vec3 size);

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Every position taken through a transform (local to world).
  NavGeometry Transformed(const Mat4& localToWorld) const;
  // Appends other's triangles to these.
  void Append(const NavGeometry& other);
};

}  // namespace engine
