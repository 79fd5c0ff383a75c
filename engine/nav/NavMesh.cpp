#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

// This file is the one place that speaks Recast (the build) and Detour (the queries). Everything
// outside it sees GLM vectors, spans and our own result types.

namespace engine {

namespace {

// Every polygon of the walkable area carries this flag; Detour's default filter walks any polygon
// with a flag set and none whose flags are zero.
constexpr unsigned short kWalkableFlag = 0x01;
// A heightfield larger than this (columns) is refused before Recast tries to allocate it: a world
// 100 units across at the default cell size is 160,000 columns.
constexpr long long kMaxColumns = 4096LL * 4096LL;
// Corners are copied from Detour's float triples straight into GLM vectors.
static_assert(sizeof(Vec3) == 3 * sizeof(float));

// Collects Recast's error messages, so that a failed build can say which step failed and why.
class RecastLog final : public rcContext {
 public:
  RecastLog() : rcContext(true) {}
  std::string errors;

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors.empty()) errors += "; ";
    errors.append(message, static_cast<std::size_t>(length));
  }
};

struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

struct DetourFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

NavBuildResult Fail(NavBuildStatus status, std::string message) {
  NavBuildResult result;
  result.report.status = status;
  result.report.message = std::move(message);
  return result;
}

// The reason a setting is out of its limits, or empty when all are in.
std::string CheckSettings(const NavBuildSettings& s) {
  const auto positive = [](float v) { return Finite(v) && v > 0.f; };
  const auto nonNegative = [](float v) { return Finite(v) && v >= 0.f; };
  if (!positive(s.cellSize)) return "cellSize must be above 0";
  if (!positive(s.cellHeight)) return "cellHeight must be above 0";
  if (!nonNegative(s.agentRadius)) return "agentRadius must be 0 or more";
  if (!positive(s.agentHeight)) return "agentHeight must be above 0";
  if (!nonNegative(s.maxClimb)) return "maxClimb must be 0 or more";
  if (!Finite(s.maxSlope) || s.maxSlope < 0.f || s.maxSlope > 90.f) return "maxSlope must lie in 0..90 degrees";
  if (!nonNegative(s.minRegionArea) || !nonNegative(s.mergeRegionArea)) return "region areas must be 0 or more";
  if (!nonNegative(s.maxEdgeLength) || !nonNegative(s.maxEdgeError)) return "edge limits must be 0 or more";
  if (!nonNegative(s.detailSampleDistance) || !nonNegative(s.detailMaxError)) return "detail limits must be 0 or more";
  if (!positive(s.endpointSearch.x) || !positive(s.endpointSearch.y) || !positive(s.endpointSearch.z))
    return "endpointSearch must be above 0 on every axis";
  if (s.maxSearchNodes < 1 || s.maxSearchNodes > 65535) return "maxSearchNodes must lie in 1..65535";
  if (s.maxPathPolygons < 1) return "maxPathPolygons must be 1 or more";
  return {};
}

// All the ground as one triangle soup in Recast's layout, after checking every mesh.
struct Soup {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

std::string Gather(std::span<const NavGeometry> ground, Soup& soup) {
  std::size_t vertexTotal = 0;
  std::size_t indexTotal = 0;
  for (std::size_t m = 0; m < ground.size(); ++m) {
    const NavGeometry& g = ground[m];
    const std::string which = "ground mesh " + std::to_string(m);
    if (g.indices.size() % 3 != 0)
      return which + " has " + std::to_string(g.indices.size()) + " indices, not a multiple of 3";
    for (const std::uint32_t i : g.indices)
      if (i >= g.positions.size())
        return which + " has index " + std::to_string(i) + " but " + std::to_string(g.positions.size()) + " positions";
    for (const Vec3& p : g.positions)
      if (!Finite(p)) return which + " has a position that is not a finite number";
    vertexTotal += g.positions.size();
    indexTotal += g.indices.size();
  }
  if (vertexTotal > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3) ||
      indexTotal > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return "the ground has too many triangles for one mesh";
  soup.vertices.reserve(vertexTotal * 3);
  soup.triangles.reserve(indexTotal);
  for (const NavGeometry& g : ground) {
    const int base = soup.vertexCount();
    for (const Vec3& p : g.positions) soup.vertices.insert(soup.vertices.end(), {p.x, p.y, p.z});
    for (const std::uint32_t i : g.indices) soup.triangles.push_back(base + static_cast<int>(i));
  }
  return {};
}

}  // namespace

struct NavMesh::Impl {
  NavBuildSettings settings;
  std::unique_ptr<dtNavMesh, DetourFree> mesh;
  std::unique_ptr<dtNavMeshQuery, DetourFree> query;
  dtQueryFilter filter;
  // Island of every polygon, by tile index then polygon index: polygons share an island exactly
  // when a walk leads from one to the other.
  std::vector<std::vector<int>> islands;
  int islandCount = 0;
  int polygonCount = 0;
  // Scratch for queries, sized once from the settings.
  std::vector<dtPolyRef> corridor;
  std::vector<float> straight;  // x, y, z per corner

  int IslandOf(dtPolyRef ref) const {
    unsigned int salt = 0, tile = 0, poly = 0;
    mesh->decodePolyId(ref, salt, tile, poly);
    return islands[tile][poly];
  }
  void LabelIslands();
};

// Flood fill over polygon links. A path search between two islands would visit every polygon it can
// reach before giving up; the labels answer "unreachable" at once, and tell a goal that cannot be
// reached apart from a search cut short by its node limit.
void NavMesh::Impl::LabelIslands() {
  const dtNavMesh& nav = *mesh;
  islands.assign(static_cast<std::size_t>(nav.getMaxTiles()), {});
  for (int t = 0; t < nav.getMaxTiles(); ++t)
    if (const dtMeshTile* tile = nav.getTile(t); tile->header)
      islands[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(tile->header->polyCount), -1);

  std::vector<std::pair<unsigned int, unsigned int>> open;
  for (int t = 0; t < nav.getMaxTiles(); ++t) {
    for (std::size_t p = 0; p < islands[static_cast<std::size_t>(t)].size(); ++p) {
      if (islands[static_cast<std::size_t>(t)][p] >= 0) continue;
      const int island = islandCount++;
      islands[static_cast<std::size_t>(t)][p] = island;
      open.assign(1, {static_cast<unsigned int>(t), static_cast<unsigned int>(p)});
      while (!open.empty()) {
        const auto [ti, pi] = open.back();
        open.pop_back();
        const dtMeshTile* tile = nav.getTile(static_cast<int>(ti));
        for (unsigned int k = tile->polys[pi].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
          unsigned int salt = 0, nt = 0, np = 0;
          nav.decodePolyId(tile->links[k].ref, salt, nt, np);
          int& label = islands[nt][np];
          if (label < 0) {
            label = island;
            open.emplace_back(nt, np);
          }
        }
      }
    }
  }
}

NavBuildResult NavMeshBuilder::Build(std::span<const NavGeometry> ground, const NavBuildSettings& s) {
  if (std::string bad = CheckSettings(s); !bad.empty()) return Fail(NavBuildStatus::BadSettings, bad);
  Soup soup;
  if (std::string bad = Gather(ground, soup); !bad.empty()) return Fail(NavBuildStatus::BadInput, bad);
  if (soup.triangleCount() == 0) return Fail(NavBuildStatus::EmptyInput, "no walkable triangles were given");

  // Recast works in voxels: agent sizes round to whole cells, up for the room the agent needs and
  // down for the step it may climb, so the mesh never promises more than the agent can do.
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxEdgeError;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Samples closer than a cell add nothing. Recast reads 0 as "no samples", but its detail
  // triangulation can then loop or crash (known in the Debian version), so one cell is the floor.
  cfg.detailSampleDist = std::max(s.detailSampleDistance, s.cellSize);
  cfg.detailSampleMaxError = s.detailMaxError;
  rcCalcBounds(soup.vertices.data(), soup.vertexCount(), cfg.bmin, cfg.bmax);
  // A cell of margin on every side: ground with no extent along x or z (a lone wall) would give a
  // grid zero cells wide, which Recast does not guard against.
  cfg.bmin[0] -= cfg.cs;
  cfg.bmin[2] -= cfg.cs;
  cfg.bmax[0] += cfg.cs;
  cfg.bmax[2] += cfg.cs;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxColumns)
    return Fail(NavBuildStatus::BadSettings, "the ground spans " + std::to_string(cfg.width) + " x " +
                                                 std::to_string(cfg.height) + " cells; raise cellSize");

  RecastLog log;
  const auto recastFailed = [&log](const char* step) {
    return Fail(NavBuildStatus::RecastFailed,
                std::string(step) + " failed" + (log.errors.empty() ? std::string() : ": " + log.errors));
  };

  // 1. Voxelize: every triangle fills solid spans; those flat enough are marked walkable.
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return recastFailed("rcCreateHeightfield");
  std::vector<unsigned char> areas(static_cast<std::size_t>(soup.triangleCount()), RC_NULL_AREA);
  rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, soup.vertices.data(), soup.vertexCount(),
                          soup.triangles.data(), soup.triangleCount(), areas.data());
  if (!rcRasterizeTriangles(&log, soup.vertices.data(), soup.vertexCount(), soup.triangles.data(), areas.data(),
                            soup.triangleCount(), *solid, cfg.walkableClimb))
    return recastFailed("rcRasterizeTriangles");

  // 2. Drop what the agent cannot stand on: ledges over a drop, spans without head room. Low
  // obstacles (kerbs below maxClimb) stay walkable.
  rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

  // 3. Open space above the ground, shrunk by the agent's radius so its centre may walk anywhere on it.
  RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
    return recastFailed("rcBuildCompactHeightfield");
  solid.reset();
  if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *open)) return recastFailed("rcErodeWalkableArea");

  // 4. Regions (watershed: the best polygons for open ground), their outlines, then polygons.
  if (!rcBuildDistanceField(&log, *open)) return recastFailed("rcBuildDistanceField");
  if (!rcBuildRegions(&log, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return recastFailed("rcBuildRegions");
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&log, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return recastFailed("rcBuildContours");
  if (contours->nconts == 0)
    return Fail(NavBuildStatus::NoWalkableArea, "no part of the ground is flat, wide and open enough for the agent (" +
                                                    std::to_string(soup.triangleCount()) + " triangles given)");
  RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polys)) return recastFailed("rcBuildPolyMesh");
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&log, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return recastFailed("rcBuildPolyMeshDetail");
  if (polys->npolys == 0)
    return Fail(NavBuildStatus::NoWalkableArea, "the walkable ground gave no polygons");
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // 5. Hand the polygons to Detour as a single tile.
  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize))
    return Fail(NavBuildStatus::DetourFailed, "dtCreateNavMeshData refused " + std::to_string(polys->npolys) +
                                                  " polygons over " + std::to_string(polys->nverts) +
                                                  " vertices (a tile holds fewer than 65535 vertices)");

  auto impl = std::make_unique<NavMesh::Impl>();
  impl->settings = s;
  impl->mesh.reset(dtAllocNavMesh());
  if (!impl->mesh) {
    dtFree(data);
    return Fail(NavBuildStatus::DetourFailed, "dtAllocNavMesh: out of memory");
  }
  // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; until then it is still ours.
  if (dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail(NavBuildStatus::DetourFailed, "dtNavMesh::init refused the tile data");
  }
  impl->query.reset(dtAllocNavMeshQuery());
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), s.maxSearchNodes)))
    return Fail(NavBuildStatus::DetourFailed, "dtNavMeshQuery::init failed for " +
                                                  std::to_string(s.maxSearchNodes) + " search nodes");
  impl->polygonCount = polys->npolys;
  impl->corridor.resize(static_cast<std::size_t>(s.maxPathPolygons));
  // A straight path turns at most once per portal between corridor polygons, plus its two ends.
  impl->straight.resize(3 * (static_cast<std::size_t>(s.maxPathPolygons) + 2));
  impl->LabelIslands();

  NavBuildResult result;
  result.report.status = NavBuildStatus::Built;
  result.report.polygonCount = impl->polygonCount;
  result.report.message = "built " + std::to_string(impl->polygonCount) + " polygons in " +
                          std::to_string(impl->islandCount) + (impl->islandCount == 1 ? " island" : " islands") +
                          " from " + std::to_string(soup.triangleCount()) + " triangles";
  result.mesh.reset(new NavMesh(std::move(impl)));
  return result;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

int NavMesh::polygonCount() const { return impl_->polygonCount; }
int NavMesh::islandCount() const { return impl_->islandCount; }
const NavBuildSettings& NavMesh::settings() const { return impl_->settings; }
const dtNavMesh& NavMesh::detourMesh() const { return *impl_->mesh; }

NavPath NavMesh::CalculatePath(Vec3 start, Vec3 goal) {
  NavPath path;
  CalculatePath(start, goal, path);
  return path;
}

// Detour's own recipe: snap both ends to their nearest polygons, search the polygon corridor (A*),
// then pull the corridor taut into corners (the string-pulling of findStraightPath).
void NavMesh::CalculatePath(Vec3 start, Vec3 goal, NavPath& path) {
  Impl& m = *impl_;
  path.corners.clear();
  path.status = NavPathStatus::None;

  const float* extents = glm::value_ptr(m.settings.endpointSearch);
  dtPolyRef startRef = 0;
  dtPolyRef goalRef = 0;
  Vec3 from{0.f};
  Vec3 to{0.f};
  m.query->findNearestPoly(glm::value_ptr(start), extents, &m.filter, &startRef, glm::value_ptr(from));
  if (!startRef) {
    path.issue = NavPathIssue::StartOffMesh;
    return;
  }
  m.query->findNearestPoly(glm::value_ptr(goal), extents, &m.filter, &goalRef, glm::value_ptr(to));
  if (!goalRef) {
    path.issue = NavPathIssue::GoalOffMesh;
    return;
  }
  // Across a gap Detour would hand back a partial path to the near edge. The game marches only
  // toward a goal it can reach, so ground that no walk connects gives no path at all.
  if (m.IslandOf(startRef) != m.IslandOf(goalRef)) {
    path.issue = NavPathIssue::Unreachable;
    return;
  }

  int polyCount = 0;
  const dtStatus found = m.query->findPath(startRef, goalRef, glm::value_ptr(from), glm::value_ptr(to), &m.filter,
                                           m.corridor.data(), &polyCount, static_cast<int>(m.corridor.size()));
  if (dtStatusFailed(found) || polyCount == 0) {
    path.issue = NavPathIssue::SearchLimit;
    return;
  }
  // On one island a corridor that stops short of the goal polygon was cut by the node or corridor
  // limit; findStraightPath then ends at the point of the last polygon nearest the goal.
  bool partial = m.corridor[static_cast<std::size_t>(polyCount - 1)] != goalRef;

  int cornerCount = 0;
  const dtStatus pulled =
      m.query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), m.corridor.data(), polyCount,
                                m.straight.data(), nullptr, nullptr, &cornerCount,
                                static_cast<int>(m.straight.size() / 3));
  if (dtStatusFailed(pulled) || cornerCount == 0) {
    path.issue = NavPathIssue::SearchLimit;
    return;
  }
  if (dtStatusDetail(pulled, DT_BUFFER_TOO_SMALL)) partial = true;

  path.corners.resize(static_cast<std::size_t>(cornerCount));
  std::memcpy(path.corners.data(), m.straight.data(), sizeof(float) * 3 * static_cast<std::size_t>(cornerCount));
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  path.issue = partial ? NavPathIssue::SearchLimit : NavPathIssue::None;
}

NavSample NavMesh::SamplePosition(Vec3 point, float maxDistance) {
  NavSample sample;
  sample.status = NavSampleStatus::NothingInRange;
  if (!Finite(point) || !Finite(maxDistance) || maxDistance < 0.f) return sample;
  Impl& m = *impl_;
  // Detour searches a box; the box's corners lie farther than maxDistance, hence the check after.
  const Vec3 extents{maxDistance};
  dtPolyRef ref = 0;
  Vec3 nearest{0.f};
  m.query->findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents), &m.filter, &ref, glm::value_ptr(nearest));
  if (!ref) return sample;
  const float distance = glm::distance(point, nearest);
  if (distance > maxDistance) return sample;
  sample.status = NavSampleStatus::Found;
  sample.position = nearest;
  sample.distance = distance;
  return sample;
}

}  // namespace engine
