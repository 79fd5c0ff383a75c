#pragma once
// The floor of a path query: Detour's recipe by hand (nearest polygons, corridor, straight path) on
// a built mesh, with the mesh's own limits and buffers kept between queries.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace benchsupport {

class RawDetourPath {
 public:
  explicit RawDetourPath(engine::NavMesh& mesh)
      : settings_(mesh.settings()),
        query_(dtAllocNavMeshQuery()),
        corridor_(static_cast<std::size_t>(settings_.maxPathPolygons)),
        straight_(3 * (corridor_.size() + 2)) {
    query_->init(&mesh.detourMesh(), settings_.maxSearchNodes);
  }
  ~RawDetourPath() { dtFreeNavMeshQuery(query_); }
  RawDetourPath(const RawDetourPath&) = delete;
  RawDetourPath& operator=(const RawDetourPath&) = delete;

  // The number of corners of the path from start to goal; the corners are in straight().
  int Find(const engine::Vec3& start, const engine::Vec3& goal) {
    const float* extent = glm::value_ptr(settings_.endpointSearch);
    dtPolyRef startRef = 0, goalRef = 0;
    float from[3], to[3];
    query_->findNearestPoly(glm::value_ptr(start), extent, &filter_, &startRef, from);
    query_->findNearestPoly(glm::value_ptr(goal), extent, &filter_, &goalRef, to);
    int polys = 0;
    query_->findPath(startRef, goalRef, from, to, &filter_, corridor_.data(), &polys,
                     static_cast<int>(corridor_.size()));
    int corners = 0;
    query_->findStraightPath(from, to, corridor_.data(), polys, straight_.data(), nullptr, nullptr, &corners,
                             static_cast<int>(straight_.size() / 3));
    return corners;
  }
  const float* straight() const { return straight_.data(); }

 private:
  const engine::NavBuildSettings& settings_;
  dtNavMeshQuery* query_;
  const dtQueryFilter filter_;
  std::vector<dtPolyRef> corridor_;
  std::vector<float> straight_;
};

}  // namespace benchsupport
