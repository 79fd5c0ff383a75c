#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "HeadlessGame.h"

// The game's own headless frame in the first world, as a headless run plays it from the boot
// scene: with the built-in player (--autoplay) tapping through the start screen and harvesting,
// beside the same world left alone. Both first play 20 s, so that the player is at work when the
// measuring starts; each then reports its allocations per frame. Goal: with the player within 2x
// of without.
//
// Beside them: a headless start, from nothing to the first frame done (content, services, the boot
// scene). Goal: under 0.05 s.

namespace gamebench {

constexpr int kWarmUpFrames = 20 * 60;

void RunFrames(benchmark::State& state, bool autoplay) {
  benchsupport::HeadlessGame game(autoplay);
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame();
  if (game.sceneIndex() != 2) state.SkipWithError("not in the first world");
  const auto before = benchsupport::AllocationCount();
  for (auto _ : state) game.Frame();
  state.counters["allocations_per_frame"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void GameFrameFirstWorldWithPlayer(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(GameFrameFirstWorldWithPlayer)->Unit(benchmark::kMicrosecond);

void GameFrameFirstWorldWithoutPlayer(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(GameFrameFirstWorldWithoutPlayer)->Unit(benchmark::kMicrosecond);

void GameStartHeadlessToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    benchsupport::HeadlessGame game(false);
    game.Frame();
  }
}
BENCHMARK(GameStartHeadlessToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace gamebench
