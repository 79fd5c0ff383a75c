#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "game/world/Animal.h"

// Roaming animals, per frame, beside a plain loop doing the same arithmetic on plain structs:
// 200 animals around 20 pens, each frame a walk toward its wander target (the slow-down over the
// last units, the move, the model's turn toward its heading) or a stop, and every few seconds a new
// target picked at random. The animals have no model controller and no zone: this is the roaming
// itself. The plain loop has no scene, no transforms and no delayed calls; the ratio is what the
// engine's objects and its named delayed calls cost on top of the arithmetic.

namespace animalsbench {

constexpr int kCount = 200;
constexpr int kPens = 20;
constexpr float kRadius = 3.f;
constexpr float kMoveSpeed = 1.4f;
constexpr float kRotationSpeed = 6.f;
constexpr float kDelayMin = 2.5f, kDelayMax = 5.f;
constexpr float kFrameTime = 1.f / 60.f;

engine::Vec3 Pen(int i) {
  return {static_cast<float>(i % kPens % 5) * 10.f, 0.f, static_cast<float>(i % kPens / 5) * 10.f};
}

struct World {
  World() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::Object& o = templates->CreateObject("Sheep");
    engine::Object& model = templates->CreateObject("Graphic", &o);
    animal = &o.AddComponent<game::Animal>();
    animal->initialPoolSize = kCount;
    animal->graphic = &model;
    animal->moveSpeed = kMoveSpeed;
    animal->rotationSpeed = kRotationSpeed;
    animal->moveDelayRange = {kDelayMin, kDelayMax};
    animal->minLvl = 0;
  }
  engine::Runtime runtime;
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  game::Animal* animal = nullptr;
};

// Every animal has walked and stopped a few times before the measured frames begin.
constexpr int kWarmupFrames = 10 * 60;

void RoamingAnimals(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) world.animal->Create(Pen(i), kRadius, nullptr);
  for (int i = 0; i < kWarmupFrames; ++i) world.runtime.Tick(kFrameTime);
  for (auto _ : state) world.runtime.Tick(kFrameTime);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RoamingAnimals)->Unit(benchmark::kMicrosecond);

void RoamingAnimalsBaselinePlainLoop(benchmark::State& state) {
  struct Plain {
    engine::Vec3 center, position, target;
    engine::Quat rotation{engine::kIdentity};
    float untilNextTarget = 0.f;
    int state = -1;
  };
  engine::Random random(1);
  const auto pick = [&](Plain& p) {
    const float degrees = static_cast<float>(random.Range(0, 360));
    const float distance = random.Range(0.6f * kRadius, kRadius);
    p.target = p.center + engine::AngleAxis(degrees, engine::kUp) * engine::kForward * distance;
    p.untilNextTarget = random.Range(kDelayMin, kDelayMax);
  };
  std::vector<Plain> animals(kCount);
  for (int i = 0; i < kCount; ++i) {
    Plain& p = animals[static_cast<std::size_t>(i)];
    p.center = p.position = Pen(i);
    pick(p);
  }
  const auto frame = [&] {
    for (Plain& p : animals) {
      p.untilNextTarget -= kFrameTime;
      if (p.untilNextTarget <= 0.f) pick(p);
      const engine::Vec3 d = p.target - p.position;
      const float distanceSq = glm::dot(d, d);
      if (distanceSq < 1.f) {
        if (p.state != 0 && random.Range(0, 100) < 30) benchmark::DoNotOptimize(p.state);
        p.state = 0;
        continue;
      }
      p.state = 1;
      const float distance = std::sqrt(distanceSq);
      const engine::Vec3 velocity = d / distance * std::min(distance * 0.5f, 1.f);
      p.position += velocity * kMoveSpeed * kFrameTime;
      p.rotation = engine::Slerp(p.rotation, engine::LookRotation(velocity, engine::kUp), kRotationSpeed * kFrameTime);
    }
  };
  for (int i = 0; i < kWarmupFrames; ++i) frame();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(animals.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RoamingAnimalsBaselinePlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace animalsbench
