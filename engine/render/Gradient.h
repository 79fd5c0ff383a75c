#pragma once
// Colours over a span of 0..1 (a particle's life, a trail's length), between keys.

#include <span>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"

namespace engine {

struct ColorKey {
  float time = 0.f;  // 0..1
  Vec4 color{1.f};   // RGBA, 0..1

  static void RegisterClass(ClassRegistry& registry);
};

// The colour at t, blended between the keys around it (keys in ascending time); white without keys.
Vec4 EvaluateGradient(std::span<const ColorKey> keys, float t);

}  // namespace engine
