#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

// Loading and unloading a world at scale: a scene of 1,000, 2,000 and 4,000 objects (trees of a
// root and three parts, each object with one component) is built, made the active scene (its
// creation calls run) and unloaded again by the next scene (disable, destroy, free). Beside it: the
// same trees as plain heap nodes with one virtual part each, built and freed. Goal: the cost per
// object stays flat from 1,000 to 4,000 objects (within 1.3x).

namespace scenebench {

constexpr int kPartsPerTree = 3;

class Growth : public engine::Component {
 public:
  void Awake() override { ++awakes; }
  void OnDestroy() override { ++destroys; }
  int awakes = 0;
  int destroys = 0;
};

void SetPerObject(benchmark::State& state, int objects) {
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["per_object"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SceneCreateAndUnload(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  for (auto _ : state) {
    std::unique_ptr<engine::Scene> scene = runtime.NewScene("Forest", 2);
    for (int i = 0; i < objects / (kPartsPerTree + 1); ++i) {
      engine::Object& tree = scene->CreateObject("Tree");
      tree.AddComponent<Growth>();
      for (int p = 0; p < kPartsPerTree; ++p) scene->CreateObject("Part", &tree).AddComponent<Growth>();
    }
    runtime.ActivateScene(std::move(scene));
    runtime.ActivateScene(runtime.NewScene("Clearing", 3));
  }
  SetPerObject(state, objects);
}
BENCHMARK(SceneCreateAndUnload)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Baseline: the same trees as plain nodes that own their children and one virtual part each.
void SceneBaselinePlainNodes(benchmark::State& state) {
  struct Part {
    virtual ~Part() = default;
    virtual void Awake() { ++awakes; }
    int awakes = 0;
  };
  struct Node {
    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Part>> parts;
  };
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::unique_ptr<Node>> roots;
    for (int i = 0; i < objects / (kPartsPerTree + 1); ++i) {
      auto tree = std::make_unique<Node>();
      tree->name = "Tree";
      tree->parts.push_back(std::make_unique<Part>());
      tree->parts.back()->Awake();
      for (int p = 0; p < kPartsPerTree; ++p) {
        auto part = std::make_unique<Node>();
        part->name = "Part";
        part->parent = tree.get();
        part->parts.push_back(std::make_unique<Part>());
        part->parts.back()->Awake();
        tree->children.push_back(std::move(part));
      }
      roots.push_back(std::move(tree));
    }
    benchmark::DoNotOptimize(roots.data());
    roots.clear();
  }
  SetPerObject(state, objects);
}
BENCHMARK(SceneBaselinePlainNodes)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace scenebench
