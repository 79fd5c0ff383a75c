#pragma once
// The world-space shape of a collider as the collision world sees it (what Bullet is given, and what
// ray casts, overlap tests and closest points work on), and the collider fields it is built from.

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct TriangleMesh;

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3 center{0.f};                    // world position of the shape's centre (a mesh's origin)
  Quat rotation{1.f, 0.f, 0.f, 0.f};  // world rotation
  Vec3 halfExtents{0.f};               // box: half its size along its own axes (world units)
  float radius = 0.f;                  // sphere, capsule (world units)
  float halfLength = 0.f;              // capsule: half the length of its core segment (world units)
  int axis = 1;                        // capsule: its own axis along the segment (0 x, 1 y, 2 z)
  Vec3 scale{1.f};                     // mesh: scale of its local vertices
  const TriangleMesh* mesh = nullptr;  // mesh: its local triangles
  std::uint32_t meshVersion = 0;       // mesh: changes whenever its triangles change

  // Same shape and size, wherever it is.
  bool SameForm(const ColliderShape& o) const;
};

// The fields of a collider that its shape depends on, besides its transform.
struct ShapeFields {
  Vec3 center{0.f};
  Vec3 size{0.f};
  float radius = 0.f;
  float height = 0.f;
  int axis = 0;
  std::uint32_t meshVersion = 0;
  bool isTrigger = false;

  bool operator==(const ShapeFields& o) const {
    return center == o.center && size == o.size && radius == o.radius && height == o.height && axis == o.axis &&
           meshVersion == o.meshVersion && isTrigger == o.isTrigger;
  }
};

struct ShapeRayHit {
  float distance = 0.f;
  Vec3 point{0.f};
  Vec3 normal{0.f};
};

// The shape's axis-aligned world bounds.
void ShapeBounds(const ColliderShape& s, Vec3& min, Vec3& max);
// Where a ray (unit direction) enters the shape within maxDistance; none from inside a solid shape,
// and none through the back of a mesh triangle.
std::optional<ShapeRayHit> RaycastShape(const ColliderShape& s, Vec3 origin, Vec3 direction, float maxDistance);
// The point of the shape nearest to p: p itself inside a solid shape, the nearest surface point of a mesh.
Vec3 ClosestPointOnShape(const ColliderShape& s, Vec3 p);
// The point of triangle abc nearest to p.
Vec3 ClosestPointOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c);
// Whether two convex shapes touch or overlap, for shapes that can be told apart exactly and cheaply
// (spheres, capsules and boxes); none for pairs with a mesh.
std::optional<bool> ShapesOverlap(const ColliderShape& a, const ColliderShape& b);
// The ends of a capsule's core segment.
void CapsuleSegment(const ColliderShape& s, Vec3& a, Vec3& b);

}  // namespace engine
