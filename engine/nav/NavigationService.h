#pragma once
// The navigation mesh of the running game, built from the scene's walkable ground, and the path and
// snapping queries the game makes on it (world units).
//
// The ground: every active and enabled NavWalkable in the active scene and among the objects kept
// across loads, in scene order, plus whatever the geometry source adds.
//
// When the mesh is built:
//  * RebuildNavMesh(): at once. Call it when ground opens, closes or moves (a territory falls).
//  * Otherwise only when it is stale, before the next query or at the end of the frame, whichever
//    comes first. The end of the frame comes after the first-frame calls, so a scene's mesh takes
//    its ground as the scene's own components have shown or hidden it when it starts. The mesh is
//    stale until the first build; when ground it was built from is destroyed (its scene unloads);
//    when it was built without any ground and ground is enabled (the first ground of a newly
//    loaded scene); and when the settings or the geometry source change.
//  Showing or hiding ground that the mesh already knows about waits for RebuildNavMesh(), so that a
//  tile that plays its opening clip is taken in where it comes to rest.
//
// Make one service per runtime, after the runtime, and destroy it before the runtime.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSample.h"

namespace engine {

class NavWalkable;

class NavigationService final : public FrameService {
 public:
  // Adds walkable triangles (world space) to those of the NavWalkable components, at every build.
  using GeometrySource = std::function<void(std::vector<NavGeometry>& ground)>;

  explicit NavigationService(Runtime& runtime, NavBuildSettings settings = {});
  ~NavigationService() override;
  NavigationService(const NavigationService&) = delete;
  NavigationService& operator=(const NavigationService&) = delete;

  // The service of the running game (the most recently made one, until it goes); nullptr when none.
  static NavigationService* Current();

  const NavBuildSettings& buildSettings() const { return settings_; }
  void SetBuildSettings(const NavBuildSettings& settings);
  // Replaces the geometry source (an empty function: none).
  void SetGeometrySource(GeometrySource source);

  // Collects the ground and builds the mesh now; a failed build leaves no mesh (and logs why).
  const NavBuildReport& RebuildNavMesh();

  // The corner points from start to goal; see NavMesh::CalculatePath.
  NavPath CalculatePath(Vec3 start, Vec3 goal);
  void CalculatePath(Vec3 start, Vec3 goal, NavPath& path);
  // The nearest point of the mesh within maxDistance (world units) of point.
  NavSample SamplePosition(Vec3 point, float maxDistance);

  // The mesh in use, built first when stale; nullptr when there is none.
  NavMesh* navMesh();
  // What the latest build did.
  const NavBuildReport& lastBuild() const { return lastBuild_; }
  bool stale() const { return stale_; }

  void EndFrame() override;

 private:
  friend class NavWalkable;
  void OnWalkableEnabled(NavWalkable& walkable);
  void OnWalkableDestroyed(NavWalkable& walkable);
  void BuildIfStale() {
    if (stale_) RebuildNavMesh();
  }

  Runtime& runtime_;
  NavBuildSettings settings_;
  GeometrySource source_;
  std::unique_ptr<NavMesh> mesh_;
  NavBuildReport lastBuild_;
  std::uint64_t build_ = 0;  // serial of the latest build, unique across services (0: none yet)
  bool hadGround_ = false;   // whether the latest build found any ground at all
  bool stale_ = true;
};

}  // namespace engine
