#pragma once
// A triangle mesh collider: triangles given in code (or content), or a ground shape of a given size
// (a plane, a box or a grid of heights). Walkable meshes are the ground that navigation is built on.
// Only front faces stop rays; meshes touch every other shape, but not other meshes.

#include <cstdint>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

enum class GroundShape { None, Plane, Box, Grid };

class MeshCollider : public Collider {
 public:
  GroundShape ground = GroundShape::None;  // None: the triangles below
  Vec3 size{10.f, 1.f, 10.f};              // ground size in local units (a plane and a grid use x and z)
  int cells = 1;                           // grid: squares along each side
  std::vector<float> heights;              // grid: y at the (cells + 1)² corners, row by row along +z
  std::vector<Vec3> vertices;              // local space, when ground is None
  std::vector<int> triangles;              // three vertex indices per triangle, counter-clockwise from the front
  bool walkable = true;                    // navigation builds on this mesh

  // Replaces the triangles (ground becomes None).
  void SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newTriangles);
  // Makes this a ground shape of that size.
  void SetGround(GroundShape shape, Vec3 groundSize, int gridCells = 1, std::vector<float> gridHeights = {});
  // After changing the fields of an enabled collider directly, so the world sees the new triangles.
  void RefreshMesh();

  // The triangles in local space, built from the fields.
  const TriangleMesh& mesh() const;
  // The triangles in world space, where the transform is now (for navigation).
  TriangleMesh WorldMesh() const;
  std::uint32_t meshVersion() const { return version_; }

  void BuildShape(ColliderShape& out) const override;
  void ReadShapeFields(ShapeFields& out) const override;

 protected:
  void OnEnable() override;

 private:
  mutable TriangleMesh mesh_;
  mutable bool built_ = false;
  std::uint32_t version_ = 0;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
