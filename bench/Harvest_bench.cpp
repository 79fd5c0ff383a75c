#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameClassList.h"
#include "game/framework/GameLayers.h"
#include "game/player/CharacterMining.h"
#include "game/world/Minable.h"

// One swing's impact frame on 200 minables: the mining action hits every target of its list (the
// hit shake, the damage, the threshold check, the haptic request, the wear stages of 3 levels),
// beside a plain loop doing the same arithmetic on plain structs. Health is so high that no
// threshold is reached, so neither side throws pickups: what is measured is the hit itself, and the
// ratio is what components, references and scene objects cost on top of it.

namespace harvestbench {

constexpr int kCount = 200;
constexpr int kLevels = 3;
constexpr int kHealth = std::numeric_limits<int>::max() / 2;  // never worn out during a run

struct World {
  World() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::Runtime::Batch batch(runtime);
    engine::Object& model = runtime.CreateObject("Model");
    mining = &model.AddComponent<game::CharacterMining>();
    mining->currentTool.ToolDmg.value = 1;
    for (int i = 0; i < kCount; ++i) {
      engine::Object& root = runtime.CreateObject("Tree");
      root.transform().SetPosition({static_cast<float>(i % 20), 0.f, static_cast<float>(i / 20)});
      auto& shake = root.AddComponent<engine::Animation>();
      shake.AddClip("Minable_Shake", 0.25f);
      engine::Object& hitbox = runtime.CreateObject("Hitbox", &root);
      hitbox.SetLayer(game::kDestructableLayer);
      hitbox.AddComponent<engine::SphereCollider>();
      auto& minable = root.AddComponent<game::Minable>();
      minable.MaxHealth = kHealth;
      minable.DropCount = 1;
      for (int l = 0; l < kLevels; ++l) minable.graphicLevels.emplace_back(&runtime.CreateObject("Level", &root));
      mining->destructables.push_back({&minable, engine::Ref<engine::Component>(&minable)});
    }
  }
  engine::Runtime runtime;
  game::CharacterMining* mining = nullptr;
};

void MinablesHitBySwing(benchmark::State& state) {
  World world;
  world.runtime.Tick(1.f / 60.f);
  for (auto _ : state) world.mining->ToolHit();
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(MinablesHitBySwing)->Unit(benchmark::kMicrosecond);

void MinablesHitBySwingBaselinePlainLoop(benchmark::State& state) {
  struct Plain {
    int health = kHealth;
    int nextHealthLimit = 0;
    int maxHealth = kHealth;
    int step = kHealth;
    float shakeTime = 0.f;
    std::array<bool, kLevels> shown{};
    bool alive = true;
  };
  std::vector<Plain> minables(kCount);
  std::vector<Plain*> targets;
  for (Plain& p : minables) targets.push_back(&p);
  int clicks = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size();) {
      Plain& p = *targets[i];
      p.shakeTime = 0.f;
      p.health -= 1;
      while (p.health <= p.nextHealthLimit) p.nextHealthLimit -= p.step;
      bool usedUp = p.health <= 0;
      if (!usedUp) {
        ++clicks;
        const float share = static_cast<float>(p.health) / static_cast<float>(p.maxHealth);
        const int n = static_cast<int>(std::floor(share * kLevels));
        for (int l = 0; l < kLevels; ++l) p.shown[static_cast<std::size_t>(l)] = l < n;
      }
      if (usedUp)
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
    benchmark::DoNotOptimize(minables.data());
    benchmark::DoNotOptimize(clicks);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(MinablesHitBySwingBaselinePlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace harvestbench
