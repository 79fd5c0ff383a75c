#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/PreferenceStore.h"

// One frame's worth of saving: 1,000 keys change and are committed together. The store runs on a
// real WAL file in a temp folder; the baseline does the same 1,000 writes into an unordered_map, so
// one run shows what the file costs on top of plain in-memory writes. Goal: the commit frame < 5 ms.

namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFrame = 1000;

std::vector<std::string> FrameKeys() {
  std::vector<std::string> keys;
  keys.reserve(kKeysPerFrame);
  for (int i = 0; i < kKeysPerFrame; ++i) keys.push_back("field." + std::to_string(i) + ".crop");
  return keys;
}

void PrefCommit1000ChangedKeysWal(benchmark::State& state) {
  fs::path folder = fs::temp_directory_path() / ("harvest-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const std::vector<std::string> keys = FrameKeys();
  {
    auto opened = engine::PreferenceStore::Open(folder / "progress.sqlite3");
    if (!opened.store) {
      state.SkipWithError(opened.message.c_str());
      return;
    }
    engine::PreferenceStore& store = *opened.store;
    int frame = 0;
    for (auto _ : state) {
      ++frame;
      for (int i = 0; i < kKeysPerFrame; ++i) store.SetInt(keys[i], frame + i);
      store.Commit();
    }
  }
  fs::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(PrefCommit1000ChangedKeysWal)->Unit(benchmark::kMillisecond);

void PrefBaseline1000WritesUnorderedMap(benchmark::State& state) {
  const std::vector<std::string> keys = FrameKeys();
  std::unordered_map<std::string, int> values;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kKeysPerFrame; ++i) values[keys[i]] = frame + i;
    benchmark::DoNotOptimize(values);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
}
BENCHMARK(PrefBaseline1000WritesUnorderedMap)->Unit(benchmark::kMillisecond);

}  // namespace
