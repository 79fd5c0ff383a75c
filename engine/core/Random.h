#pragma once
// The one seeded random number service; nothing in the game reads the clock for randomness.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // A float in [min, max].
  float Range(float min, float max);
  // An int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [0, 1].
  float Value() { return Range(0.f, 1.f); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  bool Chance(float probability) { return Value() < probability; }
  std::uint64_t Next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
