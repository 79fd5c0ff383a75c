#pragma once
// The tracks one clip or animation state keys: those of its motion (a shared MotionClip) first,
// then its own; and where in a clip of some length a player's running time falls (seconds).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/MotionClip.h"

namespace engine {

struct ClipTracks {
  const MotionClip* motion = nullptr;
  std::span<const AnimationTrack> own;

  std::size_t size() const { return (motion ? motion->tracks.size() : 0) + own.size(); }
  const AnimationTrack& operator[](std::size_t i) const {
    const std::size_t shared = motion ? motion->tracks.size() : 0;
    return i < shared ? motion->tracks[i] : own[i - shared];
  }
};

// The time to sample after `time` seconds of play: wrapped into the clip when it loops, held at
// its end when it does not.
inline float ClipSampleTime(float time, float length, bool loop) {
  if (length <= 0.f) return 0.f;
  if (!loop) return std::clamp(time, 0.f, length);
  const float t = std::fmod(time, length);
  return t < 0.f ? t + length : t;
}

}  // namespace engine
