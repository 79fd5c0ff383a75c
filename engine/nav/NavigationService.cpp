/*
 * Keeps one navigation mesh over the runtime's active and persistent scenes and answers path and
 * snapping queries on it. Changes to settings, source or ground only mark the mesh stale; queries
 * and the end of the frame go through BuildIfStale, so several changes can share one rebuild. A
 * rebuild stamps the ground it takes in with its serial, which later tells whether a destroyed
 * walkable was part of the current mesh.
 */
#include "engine/nav/NavigationService.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavWalkable.h"

namespace engine {

namespace {
NavigationService* gCurrent = nullptr;
// Build serials count across every service, so that a walkable stamped by one service's build is
// never taken for ground of another's.
std::uint64_t gLastBuild = 0;
}  // namespace

NavigationService::NavigationService(Runtime& runtime, NavBuildSettings settings)
    : runtime_(runtime), settings_(settings) {
  gCurrent = this;
  runtime_.AddService(*this);
}

NavigationService::~NavigationService() {
  runtime_.RemoveService(*this);
  // If a newer service has since become current, destroying this one leaves that pointer alone.
  if (gCurrent == this) gCurrent = nullptr;
}

NavigationService* NavigationService::Current() { return gCurrent; }

void NavigationService::SetBuildSettings(const NavBuildSettings& settings) {
  settings_ = settings;
  stale_ = true;
}

void NavigationService::SetGeometrySource(GeometrySource source) {
  source_ = std::move(source);
  stale_ = true;
}

const NavBuildReport& NavigationService::RebuildNavMesh() {
  // Incrementing first makes the first serial 1, leaving 0 to mean no build.
  const std::uint64_t build = ++gLastBuild;
  std::vector<NavGeometry> ground;
  const auto collect = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (NavWalkable* w : o.GetComponents<NavWalkable>()) {
      if (!w->isActiveAndEnabled()) continue;
      ground.push_back(w->WorldGeometry());
      w->builtInto_ = build;
    }
  };
  runtime_.activeScene().ForEachObject(collect);
  runtime_.persistentScene().ForEachObject(collect);
  if (source_) source_(ground);

  NavBuildResult result = NavMeshBuilder::Build(ground, settings_);
  build_ = build;
  stale_ = false;
  // Ground that failed to build still counts as ground, so enabling more of it does not mark the
  // mesh stale.
  hadGround_ = result.report.status != NavBuildStatus::EmptyInput;
  // A failed build carries no mesh, so the old one is dropped and queries answer NoNavMesh.
  // Pointers from navMesh() do not outlive this line.
  mesh_ = std::move(result.mesh);
  lastBuild_ = std::move(result.report);
  switch (lastBuild_.status) {
    case NavBuildStatus::Built:
      spdlog::debug("navigation: {}", lastBuild_.message);
      break;
    case NavBuildStatus::EmptyInput:  // a scene without ground (the loader's) is normal
      spdlog::debug("navigation: no walkable ground in scene '{}'", runtime_.activeScene().name());
      break;
    default:
      spdlog::warn("navigation: no mesh for scene '{}': {}", runtime_.activeScene().name(), lastBuild_.message);
      break;
  }
  return lastBuild_;
}

NavPath NavigationService::CalculatePath(Vec3 start, Vec3 goal) {
  NavPath path;
  CalculatePath(start, goal, path);
  return path;
}

void NavigationService::CalculatePath(Vec3 start, Vec3 goal, NavPath& path) {
  if (NavMesh* mesh = navMesh()) {
    mesh->CalculatePath(start, goal, path);
    return;
  }
  path.corners.clear();
  path.status = NavPathStatus::None;
  path.issue = NavPathIssue::NoNavMesh;
}

NavSample NavigationService::SamplePosition(Vec3 point, float maxDistance) {
  if (NavMesh* mesh = navMesh()) return mesh->SamplePosition(point, maxDistance);
  return NavSample{};
}

NavMesh* NavigationService::navMesh() {
  BuildIfStale();
  return mesh_.get();
}

void NavigationService::EndFrame() { BuildIfStale(); }

void NavigationService::OnWalkableEnabled(NavWalkable& walkable) {
  if (!hadGround_) stale_ = true;
}

void NavigationService::OnWalkableDestroyed(NavWalkable& walkable) {
  // A walkable never taken in holds 0; without the first test it would match a service whose
  // build_ is 0.
  if (build_ != 0 && walkable.builtInto_ == build_) stale_ = true;
}

}  // namespace engine
