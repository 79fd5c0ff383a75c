// Content loading and template copies at scale, each beside a plain baseline doing the same work.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Content.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/GameClassList.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ScriptTransformSet.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A content folder of the game's own content plus a 1,000-object scene: a template with a child
// and three components, copied 800 times with overrides, and 200 inline objects.
class BigContent {
 public:
  BigContent() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("hl-bench-" + std::to_string(rd()));
    fs::copy(HL_BENCH_CONTENT_DIR, dir_, fs::copy_options::recursive);
    json templ = {{"components", {{{"class", "ParticlePool"}, {"fields", {{"ParticleDuration", 0.5}, {"Particle", {{"object", "Fx"}, {"component", "ParticleSystem"}}}}}}}},
                  {"children", {{{"name", "Fx"}, {"components", {{{"class", "ParticleSystem"}}}}}}}};
    Write("templates/Spark.json", templ);
    json objects = json::array();
    for (int i = 0; i < 800; ++i)
      objects.push_back({{"copy", "Spark"}, {"name", "Spark_" + std::to_string(i)}, {"position", {i % 40, 0, i / 40}},
                         {"overrides", {{{"component", "ParticlePool"}, {"fields", {{"ParticleDuration", 1.0 + i % 3}}}}}}});
    for (int i = 0; i < 200; ++i)
      objects.push_back({{"name", "Marker_" + std::to_string(i)}, {"position", {i, 1, 0}},
                         {"components", {{{"class", "ScriptTransformSet"}, {"fields", {{"target", {{"asset", "framework/PlayerPosition"}}}}}}}}});
    Write("scenes/Big.json", {{"objects", objects}});
    Write("scenes/build.json", {{"scenes", {"Boot", "Loader", "World_1", "Big"}}});
    sceneText_ = json{{"objects", objects}}.dump();
  }
  ~BigContent() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }
  const std::string& sceneText() const { return sceneText_; }

 private:
  void Write(const std::string& rel, const json& j) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << j.dump();
  }
  fs::path dir_;
  std::string sceneText_;
};

BigContent& Folder() {
  static BigContent folder;
  return folder;
}

void RegisterOnce() {
  static bool done = [] {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    return true;
  }();
  (void)done;
}

// Everything: parse every file, create assets and templates, check every scene by building it.
void BM_ContentLoadWholeFolder(benchmark::State& state) {
  RegisterOnce();
  for (auto _ : state) {
    engine::Runtime runtime;
    engine::AssetRegistry assets;
    auto content = engine::Content::Load(Folder().dir(), runtime, assets);
    benchmark::DoNotOptimize(content.get());
  }
}
BENCHMARK(BM_ContentLoadWholeFolder)->Unit(benchmark::kMillisecond);

// One scene of 1,000 objects built from its file and activated (creation calls included).
void BM_ContentLoad1000ObjectScene(benchmark::State& state) {
  RegisterOnce();
  engine::Runtime runtime;
  engine::AssetRegistry assets;
  auto content = engine::Content::Load(Folder().dir(), runtime, assets);
  for (auto _ : state) {
    auto scene = runtime.NewScene("Big", 3);
    content->BuildScene("Big", *scene);
    runtime.ActivateScene(std::move(scene));
  }
  state.counters["objects"] = static_cast<double>(runtime.activeScene().objectCount());
}
BENCHMARK(BM_ContentLoad1000ObjectScene)->Unit(benchmark::kMillisecond);

// Baseline: only parsing the same scene text.
void BM_ContentBaselineParseSceneJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(Folder().sceneText()));
}
BENCHMARK(BM_ContentBaselineParseSceneJson)->Unit(benchmark::kMillisecond);

// 1,000 copies of a template with a child and two components, made and destroyed each round.
void BM_Instantiate1000Copies(benchmark::State& state) {
  RegisterOnce();
  engine::Runtime runtime;
  auto holder = runtime.NewScene("Templates", -1);
  engine::Object& templ = holder->CreateObject("Spark");
  engine::Object& fx = holder->CreateObject("Fx", &templ);
  auto& ps = fx.AddComponent<engine::ParticleSystem>();
  templ.AddComponent<game::ParticlePool>().Particle = &ps;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) engine::Instantiate(templ);
    state.PauseTiming();
    for (engine::Object* o : std::vector<engine::Object*>(runtime.activeScene().rootObjects())) runtime.Destroy(*o);
    runtime.Tick(0.f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate1000Copies)->Unit(benchmark::kMillisecond);

// Baseline: the same 1,000 trees built by hand, without the registry.
void BM_InstantiateBaselineByHand(benchmark::State& state) {
  engine::Runtime runtime;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      engine::Object& o = runtime.CreateObject("Spark");
      engine::Object& child = runtime.CreateObject("Fx", &o);
      auto& ps = child.AddComponent<engine::ParticleSystem>();
      auto& pool = o.AddComponent<game::ParticlePool>();
      pool.Particle = &ps;
      pool.ParticleDuration = 1.f;
    }
    state.PauseTiming();
    for (engine::Object* o : std::vector<engine::Object*>(runtime.activeScene().rootObjects())) runtime.Destroy(*o);
    runtime.Tick(0.f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateBaselineByHand)->Unit(benchmark::kMillisecond);

}  // namespace
