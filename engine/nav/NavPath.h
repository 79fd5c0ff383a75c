#pragma once
// The result of a path query: whether it reaches the goal, why not, and its corner points.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
  Complete,  // the corners run from the start to the goal
  Partial,   // the goal is reachable, but the search limits cut the path short of it
  None,      // there is no path; corners is empty
};

// Why a path is partial or missing.
enum class NavPathIssue {
  None,         // a complete path
  NoNavMesh,    // nothing has been built (no walkable ground, or the build failed)
  StartOffMesh, // no walkable ground within the endpoint search box around the start
  GoalOffMesh,  // no walkable ground within the endpoint search box around the goal
  Unreachable,  // start and goal lie on ground that no walk connects
  SearchLimit,  // the search ran out of nodes or corridor polygons (a Partial path)
};

struct NavPath {
  NavPathStatus status = NavPathStatus::None;
  NavPathIssue issue = NavPathIssue::NoNavMesh;
  // World points on the mesh (which lies up to one cellHeight above the ground's triangles): the
  // start snapped to the mesh, each turn, then the goal snapped to the mesh.
  std::vector<Vec3> corners;

  // Length along the corners, world units.
  float Length() const;
};

}  // namespace engine
