#include "game/framework/WeightSet.h"

#include <algorithm>

#include "engine/anim/AnimationController.h"
#include "engine/anim/StateBehaviourSlot.h"
#include "engine/assets/ClassRegistry.h"

namespace game {

void WeightSet::Begin(float length, float currentLayerWeight) {
  stateLength = length;
  startWeight = currentLayerWeight;
}

// Progress is measured in seconds of the state, so the blend takes `duration` whatever the state's
// length. A duration of zero (or less) means "at once" rather than a division by zero.
float WeightSet::WeightAt(float normalizedTime) const {
  const float t = duration > 0.f ? std::clamp(normalizedTime * stateLength / duration, 0.f, 1.f) : 1.f;
  return startWeight + (targetWeight - startWeight) * t;
}

void WeightSet::OnStateEnter(engine::AnimationController& controller, const engine::AnimatorStateInfo& state,
                             int layer) {
  Begin(state.length, controller.GetLayerWeight(layer));
}

void WeightSet::OnStateUpdate(engine::AnimationController& controller, const engine::AnimatorStateInfo& state,
                              int layer) {
  controller.SetLayerWeight(layer, WeightAt(state.normalizedTime));
}

void WeightSet::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<WeightSet>("WeightSet")
      .Fields("targetWeight", &WeightSet::targetWeight, "duration", &WeightSet::duration, "stateLength",
              &WeightSet::stateLength, "startWeight", &WeightSet::startWeight);
  engine::StateBehaviourSlot::Register<WeightSet>("WeightSet");
}

}  // namespace game
