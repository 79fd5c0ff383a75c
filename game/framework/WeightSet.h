#pragma once
// A state behaviour of the animation controller that moves the weight of the layer playing its
// state linearly to targetWeight over duration seconds, then keeps it there.

#include "engine/anim/StateBehaviour.h"

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

class WeightSet : public engine::StateBehaviour {
 public:
  float targetWeight = 1.f;  // layer weight to reach, 0..1
  float duration = 1.f;      // seconds to reach it
  float stateLength = 0.f;   // seconds, remembered on entry
  float startWeight = 0.f;   // layer weight on entry

  // The state was entered: its length in seconds and the layer's weight at that moment.
  void Begin(float length, float currentLayerWeight);
  // The layer weight once the state has run to normalizedTime (1 = one full length).
  float WeightAt(float normalizedTime) const;

  void OnStateEnter(engine::AnimationController& controller, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateUpdate(engine::AnimationController& controller, const engine::AnimatorStateInfo& state,
                     int layer) override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
