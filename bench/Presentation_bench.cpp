#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/InterpolatedTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Silhouette.h"
#include "engine/render/gl/MeshPass.h"
#include "game/GameClassList.h"
#include "game/items/CarrierPack_Stack.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/StackLayout_Grid3D.h"

// What posing the drawn world costs per frame, each beside a plain baseline doing the same frame
// without it, so one run gives the ratio.
//
//  * Interpolation: 200 bodies of six parts each (a root and five children, like a soldier's
//    figure) walking in physics steps, run frame after frame at 60 frames a second; the bodies are
//    drawn between their last two steps (posed before the late update, put back after drawing)
//    against the same frames drawn where the bodies stepped. Goal: under 1 µs a body.
//  * Silhouettes: gathering a frame's 600 mesh renderers into the drawing passes when 50 figures of
//    six parts are kept readable behind scenery (each renderer asks whether a silhouette is over
//    it), against the same gathering with no silhouette. Goal: within 1.5x. (What drawing them
//    costs on the GPU is in the renderer's benchmark.)
//  * The carried stack: a carrier holding 29 units of three kinds, onto which one log comes and from
//    which a log goes again every frame (a piece is shown on top and hidden each frame), against
//    the same frames and inventory changes with nothing shown. Goal: under 20 µs a frame above the
//    baseline.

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

void GatherPasses(benchmark::State& state, bool silhouettes) {
  engine::Runtime runtime;
  constexpr int kFigures = 50, kScenery = 300;
  for (int i = 0; i < kFigures; ++i) {
    engine::Object& figure = runtime.CreateObject("Soldier");
    figure.transform().SetPosition({static_cast<float>(i % 10), 0.f, static_cast<float>(i / 10)});
    if (silhouettes) figure.AddComponent<engine::Silhouette>();
    for (int p = 0; p < 6; ++p) {
      engine::Object& part = runtime.CreateObject("Part", &figure);
      part.AddComponent<engine::MeshRenderer>().shape = engine::MeshShape::Capsule;
    }
  }
  for (int i = 0; i < kScenery; ++i) {
    engine::Object& o = runtime.CreateObject("Tree");
    o.transform().SetPosition({static_cast<float>(i % 30) - 15.f, 0.f, static_cast<float>(i / 30) + 5.f});
    o.AddComponent<engine::MeshRenderer>().shape = engine::MeshShape::Sphere;
  }
  runtime.Tick(0.f);
  engine::gl::View view;
  view.eye = {0.f, 20.f, -20.f};
  view.forward = glm::normalize(engine::Vec3(0.f, -1.f, 1.f));
  engine::gl::MeshPass pass;
  for (auto _ : state) {
    pass.Collect(view);
    benchmark::DoNotOptimize(pass.silhouettedCount());
  }
  state.counters["silhouetted"] = static_cast<double>(pass.silhouettedCount());
}

void PresentationGatherPasses600Renderers50Silhouetted(benchmark::State& state) { GatherPasses(state, true); }
BENCHMARK(PresentationGatherPasses600Renderers50Silhouetted);

// Baseline: the same renderers gathered with no silhouette anywhere.
void PresentationBaselineGatherPasses600Renderers(benchmark::State& state) { GatherPasses(state, false); }
BENCHMARK(PresentationBaselineGatherPasses600Renderers);

void CarryFrames(benchmark::State& state, bool shown) {
  game::RegisterGameClasses(engine::ClassRegistry::Global());
  engine::Runtime runtime;
  std::unique_ptr<engine::Scene> templates = runtime.NewScene("Templates", -1);
  game::ItemType wood, stone, wheat;
  wood.Name = "Wood";
  stone.Name = "Stone";
  wheat.Name = "Wheat";
  game::Inventory carried;
  for (auto [type, count] : {std::pair{&wood, 10}, std::pair{&stone, 10}, std::pair{&wheat, 9}})
    carried.TryAdd(*type, count);
  if (shown) {
    engine::Object& back = runtime.CreateObject("Back");
    auto& layout = back.AddComponent<game::StackLayout_Grid3D>();
    layout.rows = 2;
    layout.cols = 1;
    layout.cellsSpace = {-0.5f, -0.8f, -0.78f};
    auto& stack = runtime.CreateObject("Player").AddComponent<game::CarrierPack_Stack>();
    stack.inventory = &carried;
    stack.layout = &layout;
    for (game::ItemType* type : {&wood, &stone, &wheat}) {
      engine::Object& piece = templates->CreateObject(type->Name + "Piece");
      piece.AddComponent<engine::MeshRenderer>().shape = engine::MeshShape::Cylinder;
      stack.pieces.push_back({type, &piece});
    }
  }
  runtime.Tick(1.f / 60.f);
  for (auto _ : state) {
    carried.TryAdd(wood, 1);
    carried.Use(wood, 1);
    runtime.Tick(1.f / 60.f);
  }
  benchmark::DoNotOptimize(carried.currentCount);
}

void PresentationFrameCarriedStackOneInOneOut(benchmark::State& state) { CarryFrames(state, true); }
BENCHMARK(PresentationFrameCarriedStackOneInOneOut);

// Baseline: the same frames and inventory changes, with no stack showing them.
void PresentationBaselineFrameCarriedNothingShown(benchmark::State& state) { CarryFrames(state, false); }
BENCHMARK(PresentationBaselineFrameCarriedNothingShown);

}  // namespace presentationbench
