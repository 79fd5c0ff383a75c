#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>


#include "RawDetourPath.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationService.h"

// Path queries as a squad makes them, on an island world of about 100 x 100 units: a grid of 8-unit
// tiles with some left out (water) and boxes standing on others (rocks), so that paths turn.
// Beside the queries through our wrapper: the same queries as plain Detour calls on the same mesh
// (the floor). Beside the service's rebuild: the builder alone on triangles already gathered.

namespace {

constexpr int kTiles = 12;         // per side
constexpr float kTile = 8.f;       // world units
constexpr int kPairs = 256;        // start and goal pairs, all joined by a walk

bool Water(int i, int j) { return (i * 7 + j * 3) % 11 == 0 && i > 0 && j > 0; }
bool Rock(int i, int j) { return (i * 5 + j) % 7 == 3; }

std::vector<engine::NavGeometry> IslandGround() {
  std::vector<engine::NavGeometry> ground;
  for (int i = 0; i < kTiles; ++i)
    for (int j = 0; j < kTiles; ++j) {
      if (Water(i, j)) continue;
      const engine::Vec3 centre{(i + 0.5f) * kTile, 0.f, (j + 0.5f) * kTile};
      ground.push_back(engine::NavGeometry::Rectangle(centre, engine::Vec2{kTile, kTile}));
      if (Rock(i, j)) ground.push_back(engine::NavGeometry::Box(centre + engine::Vec3{1, 1, 1}, engine::Vec3{2.5f}));
    }
  return ground;
}

struct Island {
  Island() {
    const std::vector<engine::NavGeometry> ground = IslandGround();
    engine::NavBuildResult built = engine::NavMeshBuilder::Build(ground);
    mesh = std::move(built.mesh);
    // Pairs of points on the mesh, seeded, kept only where a complete path joins them: the game
    // asks for paths it can walk, and the island check would flatter the wrapper on the others.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.f, kTiles * kTile);
    while (static_cast<int>(pairs.size()) < kPairs) {
      const engine::NavSample a = mesh->SamplePosition({across(random), 0.f, across(random)}, 2.f);
      const engine::NavSample b = mesh->SamplePosition({across(random), 0.f, across(random)}, 2.f);
      if (!a.found() || !b.found()) continue;
      if (mesh->CalculatePath(a.position, b.position).status != engine::NavPathStatus::Complete) continue;
      pairs.emplace_back(a.position, b.position);
    }
  }
  std::unique_ptr<engine::NavMesh> mesh;
  std::vector<std::pair<engine::Vec3, engine::Vec3>> pairs;
};

Island& World() {
  static Island island;
  return island;
}

void NavPathThroughNavMesh(benchmark::State& state) {
  Island& w = World();
  engine::NavPath path;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [start, goal] = w.pairs[i++ % w.pairs.size()];
    w.mesh->CalculatePath(start, goal, path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavPathThroughNavMesh);

// What the game writes: a fresh path from the service each time.
void NavPathThroughService(benchmark::State& state) {
  Island& w = World();
  engine::Runtime runtime;
  engine::NavigationService nav(runtime);
  nav.SetGeometrySource([](std::vector<engine::NavGeometry>& ground) {
    for (engine::NavGeometry& g : IslandGround()) ground.push_back(std::move(g));
  });
  nav.RebuildNavMesh();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [start, goal] = w.pairs[i++ % w.pairs.size()];
    engine::NavPath path = nav.CalculatePath(start, goal);
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavPathThroughService);

// The floor: Detour's recipe by hand on the same mesh, with the same limits and buffers.
void NavPathBaselineRawDetour(benchmark::State& state) {
  Island& w = World();
  benchsupport::RawDetourPath raw(*w.mesh);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [start, goal] = w.pairs[i++ % w.pairs.size()];
    const int corners = raw.Find(start, goal);
    benchmark::DoNotOptimize(raw.straight());
    benchmark::DoNotOptimize(corners);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavPathBaselineRawDetour);

// A rebuild as the game makes one when a territory falls: the service gathers the tiles' ground
// from the scene's objects and builds.
void NavRebuildThroughService(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < kTiles; ++i)
    for (int j = 0; j < kTiles; ++j) {
      if (Water(i, j)) continue;
      engine::Object& tile = runtime.CreateObject("Tile");
      tile.transform().SetPosition({(i + 0.5f) * kTile, 0.f, (j + 0.5f) * kTile});
      tile.AddComponent<engine::NavWalkable>().size = engine::Vec3{kTile, 0.f, kTile};
      if (!Rock(i, j)) continue;
      auto& rock = tile.AddComponent<engine::NavWalkable>();
      rock.shape = engine::NavWalkableShape::Box;
      rock.center = engine::Vec3{1, 1, 1};
      rock.size = engine::Vec3{2.5f};
    }
  engine::NavigationService nav(runtime);
  for (auto _ : state) benchmark::DoNotOptimize(nav.RebuildNavMesh().polygonCount);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavRebuildThroughService)->Unit(benchmark::kMillisecond);

void NavRebuildBaselineBuilderOnly(benchmark::State& state) {
  const std::vector<engine::NavGeometry> ground = IslandGround();
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMeshBuilder::Build(ground).mesh);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NavRebuildBaselineBuilderOnly)->Unit(benchmark::kMillisecond);

}  // namespace
