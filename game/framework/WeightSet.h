#pragma once
// An animation-state behaviour that moves its layer's weight linearly to targetWeight over duration seconds.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

class WeightSet {
 public:
  float targetWeight = 1.f;  // layer weight to reach, 0..1
  float duration = 1.f;      // seconds to reach it
  float stateLength = 0.f;   // seconds, remembered on entry
  float startWeight = 0.f;   // layer weight on entry

  // The state was entered: its length in seconds and the layer's weight at that moment.
  void OnStateEnter(float stateLength, float currentLayerWeight);
  // The state ran to normalizedTime (1 = one full length); returns the layer weight to set.
  float OnStateUpdate(float normalizedTime) const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
