#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/MotionClip.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// Posing figures from keyed clips, per frame, at the scale of a busy world: 200 characters, each
// with 10 parts keyed by one shared motion (rotations and positions, five keys a track).
//
//  * Controller frame: a frame of the runtime in which 200 animation controllers each play their
//    looping state and write the pose (rest values, the layer, the write), against a plain loop
//    that evaluates the same curves into the same transforms. Goal: within 2x of the loop.
//  * Controller frame while fading: the same figures cross-fading between two states under an
//    upper layer at half weight, every frame: what the busiest moments cost.

namespace {

constexpr int kCharacters = 200;
constexpr int kParts = 10;
constexpr float kFrameTime = 1.f / 60.f;

using engine::AnimationTrack;
using engine::TrackProperty;
using engine::Vec3;

// A walk-like cycle: part i swings about x, every other part also bobs.
std::vector<AnimationTrack> CycleTracks(float phase) {
  std::vector<AnimationTrack> tracks;
  for (int i = 0; i < kParts; ++i) {
    const std::string path = "Part" + std::to_string(i);
    const float a = 20.f + 3.f * i;
    if (i % 2 == 0) {
      tracks.emplace_back(path, TrackProperty::Position,
                          std::vector<engine::TrackKey>{{0.f, {0.f, 0.5f, 0.f}},
                                                        {0.125f, {0.f, 0.56f + phase, 0.f}},
                                                        {0.25f, {0.f, 0.5f, 0.f}},
                                                        {0.375f, {0.f, 0.56f, 0.f}},
                                                        {0.5f, {0.f, 0.5f, 0.f}}});
    } else {
      tracks.emplace_back(path, TrackProperty::Rotation,
                          std::vector<engine::TrackKey>{{0.f, {-a, 0.f, 5.f}},
                                                        {0.125f, {0.f, phase, 5.f}},
                                                        {0.25f, {a, 0.f, 5.f}},
                                                        {0.375f, {0.f, 0.f, 5.f}},
                                                        {0.5f, {-a, 0.f, 5.f}}});
    }
  }
  return tracks;
}

struct Crowd {
  engine::Runtime runtime;
  engine::MotionClip run, walk, wave;
  std::vector<engine::Object*> roots;

  explicit Crowd(bool fading) {
    run.length = walk.length = wave.length = 0.5f;
    run.tracks = CycleTracks(0.f);
    walk.tracks = CycleTracks(10.f);
    wave.tracks = CycleTracks(20.f);
    wave.tracks.resize(4);  // the upper layer keys four parts
    for (int c = 0; c < kCharacters; ++c) {
      engine::Object& root = runtime.CreateObject("Character");
      root.transform().SetPosition({static_cast<float>(c % 20), 0.f, static_cast<float>(c / 20)});
      for (int i = 0; i < kParts; ++i) runtime.CreateObject("Part" + std::to_string(i)).SetParent(&root, false);
      auto& anim = root.AddComponent<engine::AnimationController>();
      engine::AnimatorLayer base;
      base.name = "Base";
      engine::AnimatorState runState;
      runState.name = "Run";
      runState.loop = true;
      runState.motion.Reset(&run);
      engine::AnimatorState walkState = runState;
      walkState.name = "Walk";
      walkState.motion.Reset(&walk);
      base.states = {runState, walkState};
      anim.layers.push_back(base);
      if (fading) {
        engine::AnimatorLayer upper;
        upper.name = "Upper";
        upper.weight = 0.5f;
        engine::AnimatorState waveState = runState;
        waveState.name = "Wave";
        waveState.motion.Reset(&wave);
        upper.states = {waveState};
        anim.layers.push_back(upper);
      }
      roots.push_back(&root);
    }
    runtime.Tick(kFrameTime);  // bind and start
    if (fading)
      for (engine::Object* root : roots) root->GetComponent<engine::AnimationController>()->CrossFade("Walk", 1e9f);
  }
};

void AnimControllerFrame200Characters(benchmark::State& state) {
  Crowd crowd(false);
  for (auto _ : state) crowd.runtime.Tick(kFrameTime);
  benchmark::DoNotOptimize(crowd.roots.back()->Child(1)->transform().localRotation());
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(AnimControllerFrame200Characters);

// Baseline: the same curves evaluated at the same times into the same transforms, in a plain loop
// that knows its parts and tracks by position.
void AnimBaselinePlainCurveLoop200Characters(benchmark::State& state) {
  Crowd crowd(false);
  std::vector<engine::Transform*> parts;
  for (engine::Object* root : crowd.roots)
    for (int i = 0; i < kParts; ++i) parts.push_back(&root->Child(i)->transform());
  float time = 0.f;
  for (auto _ : state) {
    time += kFrameTime;
    const float t = std::fmod(time, crowd.run.length);
    for (int c = 0; c < kCharacters; ++c)
      for (int i = 0; i < kParts; ++i) {
        const AnimationTrack& track = crowd.run.tracks[i];
        engine::Transform& part = *parts[c * kParts + i];
        const Vec3 v = track.Evaluate(t);
        if (track.property == TrackProperty::Rotation)
          part.SetLocalRotation(engine::Euler(v));
        else
          part.SetLocalPosition(v);
      }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(parts.back()->localRotation());
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(AnimBaselinePlainCurveLoop200Characters);

void AnimControllerFrameWhileFading200Characters(benchmark::State& state) {
  Crowd crowd(true);
  for (auto _ : state) crowd.runtime.Tick(kFrameTime);
  benchmark::DoNotOptimize(crowd.roots.back()->Child(1)->transform().localRotation());
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(AnimControllerFrameWhileFading200Characters);

}  // namespace
