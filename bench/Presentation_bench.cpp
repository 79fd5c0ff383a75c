#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/InterpolatedTransform.h"
#include "engine/render/RenderService.h"

// What posing the drawn world costs per frame, each beside a plain baseline doing the same frame
// without it, so one run gives the ratio.
//
//  * Interpolation: 200 bodies of six parts each (a root and five children, like a soldier's
//    figure) walking in physics steps, run frame after frame at 60 frames a second; the bodies are
//    drawn between their last two steps (posed before the late update, put back after drawing)
//    against the same frames drawn where the bodies stepped. Goal: under 1 µs a body.

namespace presentationbench {

constexpr int kBodies = 200;
constexpr int kPartsEach = 5;

class Walker : public engine::Component {
 public:
  void FixedUpdate() override { transform().Translate({0.06f, 0.f, 0.04f}); }
};

struct Crowd {
  Crowd(engine::Runtime& runtime, bool interpolated) {
    runtime.AddService(renderer);
    for (int i = 0; i < kBodies; ++i) {
      engine::Object& body = runtime.CreateObject("Soldier");
      body.transform().SetPosition({static_cast<float>(i % 20), 0.f, static_cast<float>(i / 20)});
      for (int p = 0; p < kPartsEach; ++p) runtime.CreateObject("Part", &body);
      if (interpolated) body.AddComponent<engine::InterpolatedTransform>();
      body.AddComponent<Walker>();
      bodies.push_back(&body);
    }
  }
  engine::NullRenderService renderer;
  std::vector<engine::Object*> bodies;
};

void RunFrames(benchmark::State& state, bool interpolated) {
  engine::Runtime runtime;
  Crowd crowd(runtime, interpolated);
  runtime.Tick(1.f / 60.f);
  for (auto _ : state) runtime.Tick(1.f / 60.f);
  benchmark::DoNotOptimize(crowd.bodies.front()->transform().localToWorldMatrix());
  runtime.RemoveService(crowd.renderer);
  state.counters["per_body"] =
      benchmark::Counter(kBodies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PresentationFrame200InterpolatedBodies(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(PresentationFrame200InterpolatedBodies);

// Baseline: the same bodies and frames, drawn where they stepped.
void PresentationBaselineFrame200SteppedBodies(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(PresentationBaselineFrame200SteppedBodies);

}  // namespace presentationbench
