#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/framework/FrameworkClassList.h"
#include "game/framework/PooledBehaviour.h"

// A pickup's life as the game sees it: taken from its pool, then switched off, in steady state.
// A frame runs every kPerFrame spawns, so the pool's tidying is paid for as well. Beside it: the
// same turnover as a plain queue of pointers (the floor), and as a copy made and destroyed every
// time (what the pool saves the game from).

namespace {

constexpr int kPerFrame = 256;
constexpr float kFrameTime = 1.f / 60.f;

struct World {
  World() {
    game::RegisterFrameworkClasses(engine::ClassRegistry::Global());
    engine::Object& o = templates->CreateObject("Pickup");
    pickup = &o.AddComponent<game::PooledBehaviour>();
  }
  engine::Runtime runtime;
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  game::PooledBehaviour* pickup = nullptr;
};

void PoolTakeAndReturn(benchmark::State& state) {
  World world;
  world.pickup->PreLoad(kPerFrame);
  int spawned = 0;
  for (auto _ : state) {
    auto* copy = world.pickup->Get<game::PooledBehaviour>();
    benchmark::DoNotOptimize(copy);
    copy->object().SetActive(false);
    if (++spawned % kPerFrame == 0) world.runtime.Tick(kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolTakeAndReturn);

void PoolBaselineDequeOfPointers(benchmark::State& state) {
  struct Plain {
    bool active = false;
  };
  std::vector<Plain> storage(kPerFrame);
  std::deque<Plain*> available;
  for (Plain& p : storage) available.push_back(&p);
  for (auto _ : state) {
    Plain* p = available.front();
    available.pop_front();
    p->active = true;
    benchmark::DoNotOptimize(p);
    p->active = false;
    available.push_back(p);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolBaselineDequeOfPointers);

void PoolBaselineCopyAndDestroy(benchmark::State& state) {
  World world;
  int spawned = 0;
  for (auto _ : state) {
    engine::Object& copy = engine::Instantiate(world.pickup->object());
    benchmark::DoNotOptimize(&copy);
    world.runtime.Destroy(copy);
    if (++spawned % kPerFrame == 0) world.runtime.Tick(kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolBaselineCopyAndDestroy);

}  // namespace
