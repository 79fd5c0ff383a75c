#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem_Item.h"
#include "game/items/VectorMath.h"

// Items in the air, per frame, each beside a plain loop doing the same arithmetic on plain structs:
//
//  * Pickups: 1,000 pickups in the middle of their throw (one end-of-frame sequence resume each:
//    three curve evaluations, the spin of the graphic, the arc position, two transform writes).
//  * Item flights: 1,000 flights in the middle of their arc (one frame update each: two curve
//    evaluations, the arc, a rotation blend, three transform writes).
// The plain loops have no scene, no sequences and no transforms; the ratio is what the engine's
// scene objects and coroutines cost on top of the arithmetic.

namespace itemsbench {

constexpr int kCount = 1'000;
constexpr float kFrameTime = 1.f / 60.f;
constexpr float kForever = 1e6f;  // seconds: the curves never end during a run

// The rotation that turns +y onto a direction (the same formula the pickup uses for its graphic).
engine::Quat UpTo(engine::Vec3 direction) {
  const engine::Vec3 d = game::VectorMath::NormalizedOrZero(direction);
  if (d == engine::Vec3(0.f)) return engine::kIdentity;
  const engine::Vec3 axis = glm::cross(engine::kUp, d);
  const float cosine = std::clamp(glm::dot(engine::kUp, d), -1.f, 1.f);
  if (glm::length(axis) < 1e-6f) return cosine > 0.f ? engine::kIdentity : engine::AngleAxis(180.f, engine::kRight);
  return engine::AngleAxis(glm::degrees(std::acos(cosine)), axis);
}

struct World {
  World() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    type.Name = "Wood";
    engine::Object& o = templates->CreateObject("WoodPickup");
    engine::Object& graphic = templates->CreateObject("Graphic", &o);
    pickup = &o.AddComponent<game::PickupItem_Item>();
    pickup->type = &type;
    pickup->graphic = &graphic;
    pickup->dropCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, kForever, 1.f);
    pickup->heightCurve = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.f);
    pickup->rotationSpeedCurve = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.f);
    engine::Object& f = templates->CreateObject("WoodDrop");
    flight = &f.AddComponent<game::ItemTransfer>();
    flight->DropCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, kForever, 1.f);
    flight->SizeCurve = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.5f);
  }
  engine::Runtime runtime;
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  game::ItemType type;
  game::PickupItem_Item* pickup = nullptr;
  game::ItemTransfer* flight = nullptr;
};

engine::Vec3 Spot(int i) { return {static_cast<float>(i % 40), 0.f, static_cast<float>(i / 40)}; }

void PickupsInFlight(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) world.pickup->Create(Spot(i) + engine::Vec3(0, 1, 0), Spot(i) + engine::kRight, 1);
  world.runtime.Tick(kFrameTime);
  for (auto _ : state) world.runtime.Tick(kFrameTime);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(PickupsInFlight)->Unit(benchmark::kMicrosecond);

void PickupsInFlightBaselinePlainLoop(benchmark::State& state) {
  struct Plain {
    engine::Vec3 start, target, spin, up, position;
    engine::Quat graphicRotation;
    float elapsed = 0.f;
  };
  const engine::AnimationCurve drop = engine::AnimationCurve::EaseInOut(0.f, 0.f, kForever, 1.f);
  const engine::AnimationCurve height = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.f);
  const engine::AnimationCurve spinFactor = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.f);
  engine::Random random(1);
  std::vector<Plain> pickups(kCount);
  for (int i = 0; i < kCount; ++i) {
    Plain& p = pickups[static_cast<std::size_t>(i)];
    p.start = Spot(i) + engine::Vec3(0, 1, 0);
    p.target = Spot(i) + engine::kRight;
    p.spin = random.OnUnitSphere() * 900.f * kFrameTime;
    p.up = random.OnUnitSphere();
  }
  for (auto _ : state) {
    for (Plain& p : pickups) {
      p.elapsed = std::min(p.elapsed + kFrameTime, kForever);
      const float progress = std::clamp(drop.Evaluate(p.elapsed), 0.f, 1.f);
      p.up = engine::Euler(p.spin * spinFactor.Evaluate(p.elapsed)) * p.up;
      p.graphicRotation = UpTo(p.up);
      p.up = p.graphicRotation * engine::kUp;
      p.position = {p.start.x + (p.target.x - p.start.x) * progress, p.target.y + height.Evaluate(p.elapsed),
                    p.start.z + (p.target.z - p.start.z) * progress};
    }
    benchmark::DoNotOptimize(pickups.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(PickupsInFlightBaselinePlainLoop)->Unit(benchmark::kMicrosecond);

void ItemFlightsInFlight(benchmark::State& state) {
  World world;
  for (int i = 0; i < kCount; ++i) world.flight->Create(Spot(i), Spot(i) + engine::Vec3(0, 0, 5), nullptr);
  world.runtime.Tick(kFrameTime);
  for (auto _ : state) world.runtime.Tick(kFrameTime);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ItemFlightsInFlight)->Unit(benchmark::kMicrosecond);

void ItemFlightsInFlightBaselinePlainLoop(benchmark::State& state) {
  struct Plain {
    engine::Vec3 start, mid, end, position, scale;
    engine::Quat startRot, targetRot, rotation;
    float time = 0.f;
  };
  const engine::AnimationCurve drop = engine::AnimationCurve::EaseInOut(0.f, 0.f, kForever, 1.f);
  const engine::AnimationCurve size = engine::AnimationCurve::Linear(0.f, 1.f, kForever, 0.5f);
  engine::Random random(1);
  std::vector<Plain> flights(kCount);
  for (int i = 0; i < kCount; ++i) {
    Plain& f = flights[static_cast<std::size_t>(i)];
    f.start = Spot(i);
    f.end = Spot(i) + engine::Vec3(0, 0, 5);
    f.mid = (f.start + f.end) * 0.5f + engine::kUp;
    f.startRot = engine::LookRotation(random.OnUnitSphere());
    f.targetRot = engine::AngleAxis(180.f, random.OnUnitSphere()) * f.startRot;
  }
  for (auto _ : state) {
    for (Plain& f : flights) {
      f.time = std::min(f.time + kFrameTime, kForever);
      f.position = game::VectorMath::TriLerp(f.start, f.mid, f.end, drop.Evaluate(f.time));
      f.rotation = engine::Slerp(f.startRot, f.targetRot, f.time / kForever);
      f.scale = engine::Vec3(size.Evaluate(f.time));
    }
    benchmark::DoNotOptimize(flights.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ItemFlightsInFlightBaselinePlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace itemsbench
