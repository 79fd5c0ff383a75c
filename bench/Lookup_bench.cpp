#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// Finding a component on an object of 8, as game code does every frame, beside reading a pointer
// the caller keeps in a member (what code that looked the component up once would do instead):
//
//  * By its own class, the last of the 8. Goal: within 3x of the member read.
//  * By a base class, and by an interface that is not a component; seven classes in turn.
//  * Every component of a class (3 of the 8) into the caller's buffer, against copying 3 pointers
//    the caller keeps; both report their allocations per call. Goal: none.

namespace lookupbench {

class Harvestable {  // an interface, not a component
 public:
  virtual ~Harvestable() = default;
  virtual int Yield() const = 0;
};

class Tool : public engine::Component {};

template <int N>
class Part : public engine::Component {};

class Axe final : public Tool, public Harvestable {
 public:
  int Yield() const override { return 1; }
};

struct World {
  World() {
    object = &runtime.CreateObject("Tree");
    object->AddComponent<Part<1>>();
    object->AddComponent<Part<2>>();
    object->AddComponent<Part<3>>();
    object->AddComponent<Part<2>>();
    object->AddComponent<Part<5>>();
    object->AddComponent<Part<2>>();
    object->AddComponent<Part<7>>();
    axe = &object->AddComponent<Axe>();
    runtime.Tick(0.f);
  }
  engine::Runtime runtime;
  engine::Object* object = nullptr;
  Axe* axe = nullptr;
};

template <class T>
void LookUp(benchmark::State& state) {
  World world;
  engine::Object* object = world.object;
  if (object->GetComponent<T>() == nullptr) state.SkipWithError("not found");
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    benchmark::DoNotOptimize(object->GetComponent<T>());
  }
}

void LookupByOwnClassOf8(benchmark::State& state) { LookUp<Axe>(state); }
BENCHMARK(LookupByOwnClassOf8);
void LookupByBaseClassOf8(benchmark::State& state) { LookUp<Tool>(state); }
BENCHMARK(LookupByBaseClassOf8);
void LookupByInterfaceOf8(benchmark::State& state) { LookUp<Harvestable>(state); }
BENCHMARK(LookupByInterfaceOf8);

// Seven different classes asked of the same object in turn, more than it remembers answers for,
// so that most lookups search its components.
void LookupSevenClassesInTurnOf8(benchmark::State& state) {
  World world;
  engine::Object* object = world.object;
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    benchmark::DoNotOptimize(object->GetComponent<Part<1>>());
    benchmark::DoNotOptimize(object->GetComponent<Part<3>>());
    benchmark::DoNotOptimize(object->GetComponent<Part<5>>());
    benchmark::DoNotOptimize(object->GetComponent<Part<7>>());
    benchmark::DoNotOptimize(object->GetComponent<Axe>());
    benchmark::DoNotOptimize(object->GetComponent<Tool>());
    benchmark::DoNotOptimize(object->GetComponent<Harvestable>());
  }
  state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(LookupSevenClassesInTurnOf8);

void LookupBaselineMemberPointer(benchmark::State& state) {
  World world;
  struct Holder {
    Axe* axe;
  } holder{world.axe};
  Holder* h = &holder;
  for (auto _ : state) {
    benchmark::DoNotOptimize(h);
    benchmark::DoNotOptimize(h->axe);
  }
}
BENCHMARK(LookupBaselineMemberPointer);

void LookupAllOfClassIntoBuffer(benchmark::State& state) {
  World world;
  engine::Object* object = world.object;
  std::vector<Part<2>*> found;
  object->GetComponents(found);
  if (found.size() != 3) state.SkipWithError("expected 3");
  const auto before = benchsupport::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    object->GetComponents(found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["allocations_per_call"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(LookupAllOfClassIntoBuffer);

void LookupBaselineCopyThreeMembers(benchmark::State& state) {
  World world;
  std::vector<Part<2>*> kept = world.object->GetComponents<Part<2>>();
  std::vector<Part<2>*> found;
  found.reserve(kept.size());
  const auto before = benchsupport::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kept.data());
    found.assign(kept.begin(), kept.end());
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["allocations_per_call"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(LookupBaselineCopyThreeMembers);

}  // namespace lookupbench
