/*
 * Turns the collider's ground or triangle fields into a local-space mesh and offers it to the
 * collision world and to navigation. Changes go through RefreshMesh, which marks the cached mesh
 * stale and raises the version; mesh() then rebuilds it on the next request. Fields changed
 * directly on an enabled collider need a RefreshMesh call, or the old mesh stays in use.
 */
#include "engine/physics/MeshCollider.h"

#include <spdlog/spdlog.h>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void MeshCollider::SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
  ground = GroundShape::None;
  vertices = std::move(newVertices);
  triangles = std::move(newTriangles);
  RefreshMesh();
}

void MeshCollider::SetGround(GroundShape shape, Vec3 groundSize, int gridCells, std::vector<float> gridHeights) {
  // With GroundShape::None the mesh comes from the vertices and triangles already held.
  ground = shape;
  size = groundSize;
  cells = gridCells;
  heights = std::move(gridHeights);
  RefreshMesh();
}

void MeshCollider::RefreshMesh() {
  built_ = false;
  // The mesh keeps its address across rebuilds, so this number is what tells a new shape from the
  // old one.
  ++version_;
  ShapeChanged();
}

// Fields may be set after the component was made (a content file, a template copy): the mesh is built
// from them when it is first asked for after a change, and afresh every time the collider is enabled.
void MeshCollider::OnEnable() {
  // Must come before the base class enables the collider, so that a mesh requested during that
  // step is built from the current fields.
  RefreshMesh();
  Collider::OnEnable();
}

const TriangleMesh& MeshCollider::mesh() const {
  if (built_) return mesh_;
  // Set before building, so the warning below appears once per rebuild rather than on each call.
  built_ = true;
  switch (ground) {
    case GroundShape::None:
      mesh_.vertices = vertices;
      mesh_.indices = triangles;
      break;
    case GroundShape::Plane: mesh_ = TriangleMesh::Plane({size.x, size.z}); break;
    case GroundShape::Box: mesh_ = TriangleMesh::Box(size); break;
    case GroundShape::Grid: mesh_ = TriangleMesh::Grid({size.x, size.z}, cells, heights); break;
  }
  if (const std::size_t dropped = mesh_.Validate())
    spdlog::warn("MeshCollider on {}: {} triangles name vertices it does not have and are left out", name(), dropped);
  return mesh_;
}

TriangleMesh MeshCollider::WorldMesh() const {
  // Works on a copy, as the cached mesh has to stay in local space.
  TriangleMesh out = mesh();
  const Transform& t = transform();
  for (Vec3& v : out.vertices) v = t.TransformPoint(center + v);
  out.Validate();
  return out;
}

// The mesh's vertices are offset by center and then placed by the object's transform, scale included.
void MeshCollider::BuildShape(ColliderShape& out) const {
  PlaceShape(out, ShapeKind::Mesh);
  out.scale = transform().lossyScale();
  // Points into this collider, so the shape must not be used after the collider is gone.
  out.mesh = &mesh();
  out.meshVersion = version_;
}

void MeshCollider::ReadShapeFields(ShapeFields& out) const {
  Collider::ReadShapeFields(out);
  // The version stands for the triangles, which spares comparing them when the fields are checked
  // for changes.
  out.meshVersion = version_;
}

void MeshCollider::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<GroundShape>("GroundShape", {{"None", GroundShape::None},
                                                               {"Plane", GroundShape::Plane},
                                                               {"Box", GroundShape::Box},
                                                               {"Grid", GroundShape::Grid}});
  // The built mesh and its version are not listed, since they are derived from these fields.
  registry.Register<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Fields("ground", &MeshCollider::ground, "size", &MeshCollider::size, "cells", &MeshCollider::cells, "heights",
              &MeshCollider::heights, "vertices", &MeshCollider::vertices, "triangles", &MeshCollider::triangles,
              "walkable", &MeshCollider::walkable)
      .Operation("RefreshMesh", &MeshCollider::RefreshMesh);
}

}  // namespace engine
