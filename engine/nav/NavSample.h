#pragma once
// The result of snapping a point to the navigation mesh.

#include "engine/core/Math.h"

namespace engine {

enum class NavSampleStatus {
  Found,           // position is the nearest point of the mesh
  NothingInRange,  // no part of the mesh lies within the distance asked for
  NoNavMesh,       // nothing has been built
};

struct NavSample {
  NavSampleStatus status = NavSampleStatus::NoNavMesh;
  Vec3 position{0.f};   // the nearest point on the mesh, world units (when found)
  float distance = 0.f; // from the point asked about to position, world units (when found)

  bool found() const { return status == NavSampleStatus::Found; }
};

}  // namespace engine
