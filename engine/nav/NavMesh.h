#pragma once
// A navigation mesh built with Recast from walkable triangles, and path and snapping queries on it
// through Detour. Positions in world units.

#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSample.h"

class dtNavMesh;

namespace engine {

enum class NavBuildStatus {
  Built,           // the mesh is ready
  EmptyInput,      // no triangles were given
  BadInput,        // an index out of range, a count not a multiple of three, or a position not finite
  BadSettings,     // a setting outside its limits
  NoWalkableArea,  // triangles were given, but none leaves room for the agent (too steep, narrow or low)
  RecastFailed,    // a Recast build step failed (out of memory, or too large a world for the settings)
  DetourFailed,    // Detour refused the built polygons
};

// What a build did, in words for the log as well.
struct NavBuildReport {
  NavBuildStatus status = NavBuildStatus::EmptyInput;
  std::string message;
  int polygonCount = 0;  // polygons of the built mesh

  bool built() const { return status == NavBuildStatus::Built; }
};

class NavMesh;

struct NavBuildResult {
  NavBuildReport report;
  std::unique_ptr<NavMesh> mesh;  // set exactly when report.built()
};

class NavMeshBuilder {
 public:
  // Builds one mesh over all the given triangles together.
  static NavBuildResult Build(std::span<const NavGeometry> ground, const NavBuildSettings& settings = {});
};

// Queries keep scratch state in the mesh: use one mesh from one thread at a time.
class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The corner points of a walk from start to goal, each snapped to the mesh within the settings'
  // endpoint search box.
  NavPath CalculatePath(Vec3 start, Vec3 goal);
  // The same, into path, reusing its storage.
  void CalculatePath(Vec3 start, Vec3 goal, NavPath& path);
  // The nearest point of the mesh within maxDistance (world units) of point.
  NavSample SamplePosition(Vec3 point, float maxDistance);

  int polygonCount() const;
  // Number of separate pieces of walkable ground (no walk leads from one to another).
  int islandCount() const;
  const NavBuildSettings& settings() const;
  // The Detour mesh underneath, for tools and benchmarks that call Detour directly.
  const dtNavMesh& detourMesh() const;

 private:
  friend class NavMeshBuilder;
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
