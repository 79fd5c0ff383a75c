#pragma once
// Low-poly meshes built in code, flat shaded: every triangle has its own three vertices and its face
// normal. Shapes fit a unit box centred on the origin (world units) unless noted.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class MeshShape : std::uint8_t { Box, Sphere, Cylinder, Cone, Capsule, Plane };

// What a mesh is built from; equal keys give equal meshes.
struct MeshKey {
  MeshShape shape = MeshShape::Box;
  int segments = 12;          // around round shapes [3, 64]; the sphere has segments * 2 / 3 rings
  float capsuleHeight = 2.f;  // capsule only: total height for a diameter of 1 (>= 1)
  friend bool operator==(const MeshKey&, const MeshKey&) = default;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit, the face's outward normal
  Vec2 uv;      // 0..1 over each side (the plane: over its whole face)
};

// An axis-aligned box (world units).
struct MeshBounds {
  Vec3 min{0.f};
  Vec3 max{0.f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  void Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

// Triangles in order: vertices 3i, 3i+1, 3i+2 make triangle i; the outward normal is
// cross(b - a, c - a).
struct MeshData {
  std::vector<MeshVertex> vertices;
  MeshBounds bounds;
  std::size_t triangleCount() const { return vertices.size() / 3; }
};

// Builds the mesh of a key. Box, sphere, cylinder and cone fit [-0.5, 0.5]^3; the capsule is 1 wide
// and capsuleHeight tall; the plane is 1 x 1 in x and z at y = 0, facing +y.
MeshData BuildMesh(const MeshKey& key);

}  // namespace engine
