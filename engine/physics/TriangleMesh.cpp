/*
 * Builds ground meshes as vertex and index lists and cleans up the indices. Box and Grid end with
 * Validate, which also computes the bounds; a mesh filled in by hand needs that call too before
 * its bounds are right. Plane is a Grid of one cell without heights.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>

namespace engine {

std::size_t TriangleMesh::Validate() {
  const int count = static_cast<int>(vertices.size());
  std::vector<int> kept;
  kept.reserve(indices.size());
  std::size_t dropped = 0;
  // The t + 2 test keeps out an incomplete last triple: with 7 indices t takes 0 and 3, and index
  // 6 is left over.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      ++dropped;
      continue;
    }
    kept.insert(kept.end(), {a, b, c});
  }
  // One or two leftover indices count as one dropped triangle.
  if (indices.size() % 3 != 0) ++dropped;
  indices = std::move(kept);
  boundsMin = boundsMax = Vec3(0.f);
  if (!indices.empty()) {
    // Starts from a vertex in use rather than from zero, which would stretch the bounds of a mesh
    // away from the origin to include it.
    boundsMin = boundsMax = vertices[static_cast<std::size_t>(indices[0])];
    for (int i : indices) {
      boundsMin = glm::min(boundsMin, vertices[static_cast<std::size_t>(i)]);
      boundsMax = glm::max(boundsMax, vertices[static_cast<std::size_t>(i)]);
    }
  }
  return dropped;
}

TriangleMesh TriangleMesh::Plane(Vec2 size) { return Grid(size, 1, {}); }

TriangleMesh TriangleMesh::Box(Vec3 size) {
  const Vec3 h = size * 0.5f;
  TriangleMesh m;
  // The bits of i choose the signs: corner 5 (binary 101) lies at +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    m.vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
  // Each face as a quad of corner numbers (bit 0: +x, bit 1: +y, bit 2: +z), counter-clockwise from outside.
  const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : faces) m.indices.insert(m.indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  m.Validate();
  return m;
}

TriangleMesh TriangleMesh::Grid(Vec2 size, int cells, std::span<const float> heights) {
  cells = std::max(cells, 1);
  const int side = cells + 1;
  TriangleMesh m;
  m.vertices.reserve(static_cast<std::size_t>(side * side));
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      const std::size_t k = static_cast<std::size_t>(z * side + x);
      const float y = k < heights.size() ? heights[k] : 0.f;
      // Centres the grid: with 2 cells and size.x 10, x = 0, 1, 2 lands at -5, 0, 5.
      m.vertices.push_back({(static_cast<float>(x) / static_cast<float>(cells) - 0.5f) * size.x, y,
                            (static_cast<float>(z) / static_cast<float>(cells) - 0.5f) * size.y});
    }
  // (x, z) → (x, z + 1) → (x + 1, z) turns counter-clockwise seen from above (+y), so faces point up.
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // With 2 cells (side 3), the cell at x = 1, z = 1 has i = 4 and gives triangles 4, 7, 5 and
      // 5, 7, 8.
      const int i = z * side + x;
      m.indices.insert(m.indices.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
    }
  m.Validate();
  return m;
}

}  // namespace engine
