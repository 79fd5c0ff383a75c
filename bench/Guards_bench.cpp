#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/GameClassList.h"
#include "game/army/SoldierBehaviour.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableTransform.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHostility.h"

// Guards looking for the character, per frame, beside a plain loop doing the same arithmetic on
// plain structs: 500 guards on a grid 4 units apart, each looking every 0.4 s whether the
// character, walking a circle through the grid at its speed, stands within its reach (3.75 units),
// and engaging or letting it go when that changes. The guards' soldiers stand still (no fighting
// steps): this is the looking itself. The plain loop keeps each guard's next look time in a flat
// array; the ratio is what the engine's objects, its named repeating calls and the soldiers'
// engage bookkeeping cost on top.

namespace guardsbench {

constexpr int kColumns = 25, kRows = 20, kCount = kColumns * kRows;
constexpr float kSpacing = 4.f;
constexpr float kRange = 1.5f, kMultiplier = 6.25f;  // 3.75 units
constexpr float kCheckRate = game::PlayerHostility::rangeCheckRate;
constexpr float kFrameTime = 1.f / 60.f;
constexpr float kPlayerSpeed = 5.f;

engine::Vec3 GuardPost(int i) {
  return {static_cast<float>(i % kColumns) * kSpacing, 0.f, static_cast<float>(i / kColumns) * kSpacing};
}

// Where the character walks at time t: a circle through the middle of the grid.
engine::Vec3 PlayerAt(double t) {
  const engine::Vec3 centre{kColumns * kSpacing / 2.f, 0.f, kRows * kSpacing / 2.f};
  const float radius = 25.f;
  const float angle = static_cast<float>(t) * kPlayerSpeed / radius;
  return centre + engine::Vec3(std::cos(angle), 0.f, std::sin(angle)) * radius;
}

struct World {
  World() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::Runtime::Batch batch(runtime);
    player = &runtime.CreateObject("Player");
    player->transform().SetPosition(PlayerAt(0.0));
    player->AddComponent<game::PlayerHealth>();
    published.transform = player;
    for (int i = 0; i < kCount; ++i) {
      engine::Object& o = runtime.CreateObject("Guard");
      o.transform().SetPosition(GuardPost(i));
      auto& behaviour = o.AddComponent<game::SoldierBehaviour>();
      behaviour.rangeSqr = kRange * kRange;
      auto& hostility = o.AddComponent<game::PlayerHostility>();
      hostility.warMode = &war;
      hostility.playerTrn = &published;
      hostility.rangeMultiplier = kMultiplier;
      guards.push_back(&hostility);
    }
  }
  void Frame() {
    player->transform().SetPosition(PlayerAt(runtime.time().time()));
    runtime.Tick(kFrameTime);
  }
  game::ScriptableBool war;
  game::ScriptableTransform published;
  engine::Runtime runtime;
  engine::Object* player = nullptr;
  std::vector<game::PlayerHostility*> guards;
};

// Every guard has looked a few times and some have engaged before the measured frames begin; the
// "engaged" counter is how many were engaged in an average warm-up frame, the same in both loops.
constexpr int kWarmupFrames = 3 * 60;

void GuardsLookingForThePlayer(benchmark::State& state) {
  World world;
  long engagements = 0;  // guards engaged, summed over the warm-up frames
  for (int i = 0; i < kWarmupFrames; ++i) {
    world.Frame();
    for (const game::PlayerHostility* h : world.guards) engagements += h->isAttacking;
  }
  for (auto _ : state) world.Frame();
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["engaged"] = static_cast<double>(engagements) / kWarmupFrames;
}
BENCHMARK(GuardsLookingForThePlayer)->Unit(benchmark::kMicrosecond);

void GuardsLookingForThePlayerBaselinePlainLoop(benchmark::State& state) {
  struct Plain {
    engine::Vec3 post;
    double nextCheck = 0.0;
    bool attacking = false;
    const void* target = nullptr;
  };
  const float range = kRange * kRange * kMultiplier;
  std::vector<Plain> guards(kCount);
  for (int i = 0; i < kCount; ++i) {
    guards[static_cast<std::size_t>(i)].post = GuardPost(i);
    guards[static_cast<std::size_t>(i)].nextCheck = kCheckRate;
  }
  const int player = 0;
  double now = 0.0;
  const auto frame = [&] {
    now += kFrameTime;
    const engine::Vec3 at = PlayerAt(now);
    for (Plain& g : guards) {
      if (g.nextCheck > now) continue;
      g.nextCheck += kCheckRate;
      const engine::Vec3 d = at - g.post;
      const bool attack = glm::dot(d, d) < range;
      if (attack == g.attacking) continue;
      g.attacking = attack;
      g.target = attack ? &player : nullptr;
    }
  };
  long engagements = 0;
  for (int i = 0; i < kWarmupFrames; ++i) {
    frame();
    for (const Plain& g : guards) engagements += g.attacking;
  }
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(guards.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["engaged"] = static_cast<double>(engagements) / kWarmupFrames;
}
BENCHMARK(GuardsLookingForThePlayerBaselinePlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace guardsbench
