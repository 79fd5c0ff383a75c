/*
 * Times positional mixing, pooled playback and clip synthesis, pairing each engine path with a
 * simpler loop. The playback cases build a World, whose null backend takes its time from the
 * runtime's clock, so no audio device is involved. Setup stays outside the timed loops, and the
 * two mixing cases share the same speaker layout and listener path so that their per-item rates
 * can be compared. The synthesis pair is matched by sample count instead: its baseline first
 * synthesizes the standard clips once to learn how many samples to fill.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/feedback/AudioSourcePool.h"

// Sound's costs, each beside a plain baseline doing the same work:
//
//  * The per-frame mix: a frame in which 200 positioned, sounding sources follow a listener that
//    moves every frame, against a loop computing the same 200 spatial mixes into an array.
//  * A pooled play: AudioSourcePool::Play with 32 sounds already playing (the idle scan), against
//    starting the same clip on one fixed source.
//  * Synthesis of every standard clip at start, against filling as many samples with one sine.

namespace audiobench {

constexpr int kSources = 200;

// Builds a zero-filled clip at 1,000 samples a second, so Silence(1.0) holds 1,000 samples and
// Silence(0.0) holds none.
engine::AudioClipPtr Silence(double seconds) {
  return std::make_shared<const engine::AudioClip>("bench", 1000,
                                                   std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

// Member order matters: audio is built from runtime and its clock lambda reads runtime through
// this, so runtime must be constructed first and destroyed last. The captured this also means a
// World must stay where it was built.
struct World {
  engine::Runtime runtime;
  engine::AudioService audio{
      runtime, std::make_unique<engine::NullAudioBackend>([this] { return runtime.time().unscaledTime(); })};
  engine::Object& camera = runtime.CreateObject("Camera");
  World() { camera.AddComponent<engine::AudioListener>(); }
};

// Lays speakers out 20 to a row, 3 units apart. Integer division picks the row: i = 45 gives
// column 5, row 2, so (15, 0, 6).
engine::Vec3 Spot(int i) { return {static_cast<float>(i % 20) * 3.f, 0.f, static_cast<float>(i / 20) * 3.f}; }

void AudioFrame200PositionedSources(benchmark::State& state) {
  World w;
  const engine::AudioClipPtr clip = Silence(1.0);
  for (int i = 0; i < kSources; ++i) {
    engine::Object& o = w.runtime.CreateObject("Speaker");
    o.transform().SetPosition(Spot(i));
    auto& s = o.AddComponent<engine::AudioSource>();
    s.clip = clip;
    // Looping keeps the one-second clip from running out.
    s.loop = true;
    s.spatialBlend = 1.f;
    s.Play();
  }
  // One frame before timing keeps first-frame work out of the measurement.
  w.runtime.Tick(0.f);
  float x = 0.f;
  for (auto _ : state) {
    w.camera.transform().SetPosition({x, 2.f, 0.f});
    // The listener moves 0.25 a frame up to 50.25, then returns to 0, so no two successive frames
    // share a position.
    x = x > 50.f ? 0.f : x + 0.25f;
    w.runtime.Tick(0.f);
  }
  state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(AudioFrame200PositionedSources);

void AudioBaselineSpatialMixArray200(benchmark::State& state) {
  std::vector<engine::Vec3> spots;
  for (int i = 0; i < kSources; ++i) spots.push_back(Spot(i));
  std::vector<engine::VoiceMix> mixes(kSources);
  const engine::Rolloff rolloff{};
  float x = 0.f;
  for (auto _ : state) {
    const engine::ListenerPose listener{{x, 2.f, 0.f}, engine::kIdentity};
    x = x > 50.f ? 0.f : x + 0.25f;
    for (int i = 0; i < kSources; ++i) {
      const engine::VoiceMix m = engine::SpatialMix(1.f, 1.f, rolloff, spots[i], &listener);
      // Stores a mix only when it differs from the last one, so the comparison is part of the
      // measured cost.
      if (m != mixes[i]) mixes[i] = m;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSources);
}
BENCHMARK(AudioBaselineSpatialMixArray200);

void AudioPoolPlayWith32Playing(benchmark::State& state) {
  World w;
  auto& pool = w.runtime.CreateObject("sfx").AddComponent<game::AudioSourcePool>();
  pool.Initiate();
  const engine::AudioClipPtr busy = Silence(1000.0);
  const engine::AudioClipPtr shot = Silence(0.0);  // over at once, so its source is idle again
  // Looped, so these 32 stay busy for the whole run.
  for (int i = 0; i < 32; ++i) pool.Play(busy, 1.f, true);
  for (auto _ : state) benchmark::DoNotOptimize(pool.Play(shot, 1.f, false));
  // 32 busy sources plus one reused for every shot. A larger count would mean that plays were
  // adding sources, so the result is reported as an error.
  if (pool.AllSource.size() != 33) state.SkipWithError("the pool grew while sounds came and went");
}
BENCHMARK(AudioPoolPlayWith32Playing);

void AudioBaselinePlayOnOneSource(benchmark::State& state) {
  World w;
  auto& source = w.runtime.CreateObject("sfx").AddComponent<engine::AudioSource>();
  const engine::AudioClipPtr shot = Silence(0.0);
  for (auto _ : state) {
    // Sets the same volume, clip and loop values that the pooled case passes to Play.
    source.volume = 1.f;
    source.clip = shot;
    source.loop = false;
    source.Play();
    benchmark::DoNotOptimize(source.isPlaying());
  }
}
BENCHMARK(AudioBaselinePlayOnOneSource);

std::size_t StandardSampleCount() {
  std::size_t n = 0;
  for (std::string_view name : engine::StandardClipNames()) n += engine::SynthesizeStandardClip(name)->sampleCount();
  return n;
}

void AudioSynthesizeStandardClips(benchmark::State& state) {
  std::size_t samples = 0;
  for (auto _ : state) {
    // Reset each pass so that samples ends as one pass's total, which is multiplied by the
    // iteration count below.
    samples = 0;
    for (std::string_view name : engine::StandardClipNames())
      samples += engine::SynthesizeStandardClip(name)->sampleCount();
    benchmark::DoNotOptimize(samples);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * samples));
}
BENCHMARK(AudioSynthesizeStandardClips)->Unit(benchmark::kMillisecond);

void AudioBaselineSineSamples(benchmark::State& state) {
  // Counted before the timed loop, so this synthesis is not measured.
  const std::size_t n = StandardSampleCount();
  std::vector<float> out(n);
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i)
      out[i] = static_cast<float>(std::sin(6.283185307179586 * 440.0 * static_cast<double>(i) / 44100.0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(AudioBaselineSineSamples)->Unit(benchmark::kMillisecond);

}  // namespace audiobench
