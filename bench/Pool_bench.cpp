#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <type_traits>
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
// time (what the pool saves the game from), and as the least the lifecycle asks for. A pickup has
// no frame call; a copy that has one (a bullet) also waits for its start each time it is taken,
// which the second figure shows.

namespace {

constexpr int kPerFrame = 256;
constexpr float kFrameTime = 1.f / 60.f;

// A pooled copy with a frame call of its own.
struct Flyer : game::PooledBehaviour {
  void Update() override {}
};

template <class Copy = game::PooledBehaviour>
struct World {
  World() {
    game::RegisterFrameworkClasses(engine::ClassRegistry::Global());
    if constexpr (std::is_same_v<Copy, Flyer>)
      engine::ClassRegistry::Global().Register<Flyer>("BenchFlyer").Base<game::PooledBehaviour>();
    engine::Object& o = templates->CreateObject("Pickup");
    pickup = &o.AddComponent<Copy>();
  }
  engine::Runtime runtime;
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  game::PooledBehaviour* pickup = nullptr;
};

template <class Copy>
void TakeAndReturn(benchmark::State& state) {
  World<Copy> world;
  world.pickup->PreLoad(kPerFrame);
  int spawned = 0;
  for (auto _ : state) {
    auto* copy = world.pickup->template Get<game::PooledBehaviour>();
    benchmark::DoNotOptimize(copy);
    copy->object().SetActive(false);
    if (++spawned % kPerFrame == 0) world.runtime.Tick(kFrameTime);
  }
  state.SetItemsProcessed(state.iterations());
}
void PoolTakeAndReturn(benchmark::State& state) { TakeAndReturn<game::PooledBehaviour>(state); }
BENCHMARK(PoolTakeAndReturn);
void PoolTakeAndReturnOfACopyWithAFrameCall(benchmark::State& state) { TakeAndReturn<Flyer>(state); }
BENCHMARK(PoolTakeAndReturnOfACopyWithAFrameCall);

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

// The least any take and return must do under the component lifecycle, with no engine around it
// (no scenes, no batches, no live sets, no timed work, nothing defended): a weak reference per
// available copy, the object's flags, a virtual enable and disable, a start entry for a copy that
// has not started, and a start pass each frame. What the pool costs above this is the engine's.
namespace least {
struct Life {
  bool alive = true;
  unsigned holders = 1;
};
struct Part;
struct Pool;
struct Thing {
  bool activeSelf = false, activeInHierarchy = false;
  Life* life = nullptr;
  std::vector<Part*> parts;
};
struct Part {
  virtual ~Part() = default;
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  Thing* thing = nullptr;
  Life* life = nullptr;
  bool enabled = true, started = false, startQueued = false, activeAndEnabled = false;
};
struct WeakPart {
  Part* part;
  Life* life;
};
struct Pool {
  std::deque<WeakPart> available;
  std::vector<Part*> startQueue;
};
struct Pooled final : Part {
  Pool* pool = nullptr;
  void OnDisable() override {
    ++life->holders;
    pool->available.push_back({this, life});
  }
};
void Switch(Thing& thing, bool on, Pool& pool) {
  if (thing.activeSelf == on) return;
  thing.activeSelf = thing.activeInHierarchy = on;
  if (!thing.life->alive) return;
  for (Part* part : thing.parts) {
    const bool want = on && part->enabled;
    if (want == part->activeAndEnabled) continue;
    part->activeAndEnabled = want;
    if (!want) {
      part->OnDisable();
      continue;
    }
    if (!part->started && !part->startQueued) {
      part->startQueued = true;
      pool.startQueue.push_back(part);
    }
    part->OnEnable();
  }
}
Pooled* Take(Pool& pool) {
  while (!pool.available.empty()) {
    const WeakPart weak = pool.available.front();
    pool.available.pop_front();
    --weak.life->holders;
    if (weak.life->alive) return static_cast<Pooled*>(weak.part);
  }
  return nullptr;
}
void RunStarts(Pool& pool) {
  for (Part* part : pool.startQueue) {
    part->startQueued = false;
    if (part->activeAndEnabled && !part->started) part->started = true;
  }
  pool.startQueue.clear();
}
}  // namespace least

void PoolBaselineLeastLifecycle(benchmark::State& state) {
  least::Pool pool;
  std::vector<least::Life> lives(2 * kPerFrame);
  std::vector<std::unique_ptr<least::Thing>> things;
  std::vector<std::unique_ptr<least::Pooled>> parts;
  for (int i = 0; i < kPerFrame; ++i) {
    things.push_back(std::make_unique<least::Thing>());
    parts.push_back(std::make_unique<least::Pooled>());
    least::Thing& thing = *things.back();
    least::Pooled& part = *parts.back();
    thing.life = &lives[2 * i];
    thing.parts.push_back(&part);
    part.thing = &thing;
    part.life = &lives[2 * i + 1];
    part.pool = &pool;
    pool.available.push_back({&part, part.life});
  }
  int spawned = 0;
  for (auto _ : state) {
    least::Pooled* copy = least::Take(pool);
    least::Switch(*copy->thing, true, pool);
    benchmark::DoNotOptimize(copy);
    least::Switch(*copy->thing, false, pool);
    if (++spawned % kPerFrame == 0) least::RunStarts(pool);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolBaselineLeastLifecycle);

void PoolBaselineCopyAndDestroy(benchmark::State& state) {
  World<> world;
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
