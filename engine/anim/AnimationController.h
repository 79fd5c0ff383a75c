#pragma once
// A state-machine animation controller: parameters, weighted layers of timed states (seconds), transitions, behaviours.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationController;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// If/IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float value = 0.f;  // the value, ints and bools (0/1) included
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.f;
};

struct AnimatorTransition {
  std::string to;  // state name in the same layer
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalized time (1 = one full length) the state must reach first
};

struct AnimatorState {
  std::string name;
  float length = 1.f;  // seconds
  bool loop = false;
  std::vector<ClipEvent> events;  // times in seconds into the state
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.f;
  std::vector<AnimatorState> states;  // the first is the entry state
};

// Where a layer is: its state and normalized time (1 = one full length, more when looped or held).
struct AnimatorStateInfo {
  std::string name;
  float length = 0.f;  // seconds
  float normalizedTime = 0.f;
  bool IsName(std::string_view n) const { return name == n; }
};

// Code attached to a state by name; called as the state is entered, every frame in it, and left.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateUpdate(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(AnimationController&, const AnimatorStateInfo&, int /*layer*/) {}
};

enum class ParameterResult { Set, Unknown, WrongType };

class AnimationController : public Component {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  ParameterResult SetFloat(std::string_view name, float value);
  ParameterResult SetInteger(std::string_view name, int value);
  ParameterResult SetBool(std::string_view name, bool value);
  ParameterResult SetTrigger(std::string_view name);
  ParameterResult ResetTrigger(std::string_view name);
  // 0 / false for an unknown parameter.
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  int GetLayerIndex(std::string_view name) const;  // -1 when there is none

  // Plays the named state of the layer from that normalized time; false for an unknown state or layer.
  bool Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
  // The layer's current state; empty for an unknown layer.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  // Attaches a behaviour to the named state of the layer (kept for the controller's life).
  void AddBehaviour(int layer, std::string state, std::unique_ptr<StateBehaviour> behaviour);

  void Update() override;

 private:
  struct LayerPlayback {
    int state = -1;
    float time = 0.f;  // seconds into the state
    bool fresh = true; // events at the current time not fired yet
  };
  struct Attached {
    int layer;
    std::string state;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  AnimatorParameter* Find(std::string_view name);
  const AnimatorParameter* Find(std::string_view name) const;
  ParameterResult Set(std::string_view name, AnimatorParameterType type, float value);
  bool Holds(const AnimatorCondition& c) const;
  void Enter(int layer, int state, float time);
  void Exit(int layer);
  enum class Hook { Enter, Update, Exit };
  void Notify(int layer, Hook hook);
  void FireEvents(int layer, float from, float to);
  bool TakeTransition(int layer);

  std::vector<LayerPlayback> running_;
  std::vector<Attached> behaviours_;
};

}  // namespace engine
