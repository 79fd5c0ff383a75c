#include "engine/nav/NavGeometry.h"

#include <utility>

namespace engine {

// Triangles wind clockwise seen from above (+y up, +z forward, left-handed), so the face normals
// of the rectangle and of the box top point up; Recast takes a triangle's slope from that winding.
NavGeometry NavGeometry::Rectangle(Vec3 center, Vec2 size) {
  const float hx = size.x * 0.5f;
  const float hz = size.y * 0.5f;
  NavGeometry g;
  g.positions = {center + Vec3{-hx, 0.f, -hz}, center + Vec3{-hx, 0.f, hz}, center + Vec3{hx, 0.f, hz},
                 center + Vec3{hx, 0.f, -hz}};
  g.indices = {0, 1, 2, 0, 2, 3};
  return g;
}

NavGeometry NavGeometry::Box(Vec3 center, Vec3 size) {
  const Vec3 h = size * 0.5f;
  NavGeometry g;
  // Corners: bottom ring 0-3, top ring 4-7, each ring in the rectangle's order.
  for (const float y : {-h.y, h.y})
    for (const Vec2 c : {Vec2{-h.x, -h.z}, Vec2{-h.x, h.z}, Vec2{h.x, h.z}, Vec2{h.x, -h.z}})
      g.positions.push_back(center + Vec3{c.x, y, c.y});
  g.indices = {
      4, 5, 6, 4, 6, 7,  // top
      0, 2, 1, 0, 3, 2,  // bottom, facing down
      0, 1, 5, 0, 5, 4,  // -x side
      2, 3, 7, 2, 7, 6,  // +x side
      1, 2, 6, 1, 6, 5,  // +z side
      3, 0, 4, 3, 4, 7,  // -z side
  };
  return g;
}

// A mirroring transform (negative scale on one axis) turns the winding over, and with it every
// face normal: swapping two corners of each triangle keeps mirrored ground facing up.
NavGeometry NavGeometry::Transformed(const Mat4& localToWorld) const {
  NavGeometry g;
  g.indices = indices;
  if (glm::determinant(glm::mat3(localToWorld)) < 0.f)
    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) std::swap(g.indices[t + 1], g.indices[t + 2]);
  g.positions.reserve(positions.size());
  for (const Vec3& p : positions) g.positions.push_back(Vec3(localToWorld * Vec4(p, 1.f)));
  return g;
}

void NavGeometry::Append(const NavGeometry& other) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  indices.reserve(indices.size() + other.indices.size());
  for (const std::uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace engine
