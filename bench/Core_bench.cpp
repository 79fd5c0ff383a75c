#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sequence.h"

// The engine core's per-frame costs, each beside a plain baseline so that one run gives the ratio.
//
//  * Frame-update dispatch: a frame (Tick with no time passing, so that no physics step runs) over
//    10,000 started components whose Update does trivial work, against a loop of virtual calls over
//    10,000 heap objects doing the same work. Goal: within 2x.
//  * Sequence resumes: a frame in which 10,000 sequences each come back from NextFrame and wait
//    again, against a loop of 10,000 std::function calls. Goal: under 100 ns a resume.

namespace corebench {

constexpr int kCount = 10'000;

// The trivial work: count the calls.
class Counter : public engine::Component {
 public:
  void Update() override { ++updates; }
  std::uint64_t updates = 0;
};

// The baseline's objects: a plain class hierarchy with one virtual call.
class PlainBase {
 public:
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
class PlainCounter : public PlainBase {
 public:
  void Update() override { ++updates; }
  std::uint64_t updates = 0;
};

void CoreFrameUpdate10kComponents(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<Counter*> counters;
  for (int i = 0; i < kCount; ++i) counters.push_back(&runtime.CreateObject("crop").AddComponent<Counter>());
  runtime.Tick(0.f);  // start them
  for (auto _ : state) runtime.Tick(0.f);
  benchmark::DoNotOptimize(counters.front()->updates);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_component"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreFrameUpdate10kComponents);

// Baseline over the same objects: the same 10,000 components, their Update called through a plain
// loop of virtual calls (what the frame's dispatch costs on top of the calls themselves).
void CoreBaselineVirtualCallsSameComponents10k(benchmark::State& state) {
  engine::Runtime runtime;
  // Counter's own Update is public, so the loop calls it through the class, still a virtual call.
  std::vector<Counter*> components;
  for (int i = 0; i < kCount; ++i) components.push_back(&runtime.CreateObject("crop").AddComponent<Counter>());
  runtime.Tick(0.f);
  for (auto _ : state)
    for (Counter* c : components) c->Update();
  benchmark::DoNotOptimize(components.front()->updates);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_component"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreBaselineVirtualCallsSameComponents10k);

void CoreBaselineVirtualCalls10k(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainCounter>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_component"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreBaselineVirtualCalls10k);

// The same baseline with its objects spread through the heap as a scene's components are (each
// between the allocations of its object, about 500 bytes apart): what memory alone costs.
void CoreBaselineVirtualCallsSpread10k(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  std::vector<std::unique_ptr<char[]>> between;
  for (int i = 0; i < kCount; ++i) {
    between.push_back(std::make_unique<char[]>(400));
    objects.push_back(std::make_unique<PlainCounter>());
  }
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_component"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreBaselineVirtualCallsSpread10k);

engine::Sequence EveryFrame(std::uint64_t& resumes) {
  for (;;) {
    co_await engine::NextFrame{};
    ++resumes;
  }
}

void CoreSequenceResume10k(benchmark::State& state) {
  engine::Runtime runtime;
  Counter& owner = runtime.CreateObject("field").AddComponent<Counter>();
  std::uint64_t resumes = 0;
  for (int i = 0; i < kCount; ++i) owner.StartSequence(EveryFrame(resumes));
  runtime.Tick(0.f);
  for (auto _ : state) runtime.Tick(0.f);
  if (resumes != static_cast<std::uint64_t>(kCount) * (state.iterations() + 1)) state.SkipWithError("missed resumes");
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_resume"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreSequenceResume10k);

void CoreBaselineStdFunction10k(benchmark::State& state) {
  std::uint64_t calls = 0;
  std::vector<std::function<void()>> functions;
  for (int i = 0; i < kCount; ++i) functions.emplace_back([&calls] { ++calls; });
  for (auto _ : state) {
    for (auto& f : functions) f();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["per_resume"] =
      benchmark::Counter(kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CoreBaselineStdFunction10k);

}  // namespace corebench
