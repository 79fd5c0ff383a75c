#pragma once
// Code attached to a state of an animation controller: called as the state is entered, on every
// frame in it, and as it is left. Content names behaviours through StateBehaviourSlot.

namespace engine {

class AnimationController;
struct AnimatorStateInfo;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateUpdate(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace engine
