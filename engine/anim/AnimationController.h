#pragma once
// A state-machine animation controller: parameters, weighted layers of timed states (seconds) that
// key the object's parts, transitions with cross-fades, behaviours.
//
// Every frame each layer's current state (cross-fading from the previous one) is laid over what the
// layers below wrote, by the layer's weight; parts that no current state keys go back to the values
// they had when the controller first bound its tracks. A part is written when its pose changes, so
// parts at rest cost a frame nothing.
//
// Parameters are set through the Set calls: a state whose transitions found nothing to take is not
// tested again until a parameter changes or one of its exit times comes (a value written into
// `parameters` directly is seen from the next change of state).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/ClipEvent.h"
#include "engine/anim/ClipTracks.h"
#include "engine/anim/MotionClip.h"
#include "engine/anim/PoseMixer.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/anim/StateBehaviourSlot.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationController;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// If/IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float value = 0.f;  // the value, ints and bools (0/1) included

  static void RegisterClass(ClassRegistry& registry);
};

struct AnimatorCondition {
  static void RegisterClass(ClassRegistry& registry);
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.f;
};

struct AnimatorTransition {
  static void RegisterClass(ClassRegistry& registry);
  std::string to;  // state name in the same layer
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalized time (1 = one full length) the state must reach first
  float duration = 0.f;  // seconds of cross-fade into the next state (0: at once)
};

struct AnimatorState {
  static void RegisterClass(ClassRegistry& registry);
  std::string name;
  float length = 1.f;  // seconds, unless the motion gives its own
  bool loop = false;   // wraps; otherwise holds its last pose
  std::vector<ClipEvent> events;  // times in seconds into the state
  std::vector<AnimatorTransition> transitions;
  Ref<MotionClip> motion{};              // shared tracks and events, played with the state's own
  std::vector<AnimationTrack> tracks{};  // the state's own tracks
  // Behaviours from content; every controller makes its own of each the first time it needs them.
  std::vector<StateBehaviourSlot> behaviours{};
  // A float parameter: however the state is entered, it starts that much further into its cycle
  // (normalized time), so that a crowd does not move in step. Empty: none.
  std::string cycleOffset{};

  // Seconds: the motion's length when it has one, else `length`.
  float Length() const;
  ClipTracks Tracks() const { return {motion.get(), tracks}; }
};

struct AnimatorLayer {
  static void RegisterClass(ClassRegistry& registry);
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

enum class ParameterResult { Set, Unknown, WrongType };

class AnimationController : public Component {
 public:
  static void RegisterClass(ClassRegistry& registry);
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
  // As Play from the start, fading from the layer's pose over `duration` seconds.
  bool CrossFade(std::string_view state, float duration, int layer = 0);
  // True while the layer fades from its previous state.
  bool IsInTransition(int layer) const;
  // The layer's current state; empty for an unknown layer.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;

  // Attaches a behaviour to the named state of the layer (kept for the controller's life). The
  // states' own behaviours from content are attached the first time a state is entered.
  void AddBehaviour(int layer, std::string state, std::unique_ptr<StateBehaviour> behaviour);
  // The behaviours attached to the named state of the layer, in the order they were attached.
  std::vector<StateBehaviour*> BehavioursOf(int layer, std::string_view state) const;

  // Finds the parts that the tracks name again (after parts were added or replaced); parts found
  // before keep their rest values. Tracks are bound on the first frame by themselves.
  void Rebind();
  // The parts the tracks drive; paths that found nothing are in missingPaths().
  const AnimationBindings& bindings() const { return bindings_; }

 protected:
  void Update() override;

 private:
  struct LayerPlayback {
    int state = -1;
    float time = 0.f;  // seconds into the state
    bool fresh = true; // events at the current time not fired yet
    PoseMixer::FadeFrom fadeFrom = PoseMixer::FadeFrom::None;
    int fromState = -1;       // the state faded from (FadeFrom::State)
    float fromTime = 0.f;     // seconds into it
    float fade = 0.f;         // seconds into the fade
    float fadeDuration = 0.f;
    // Nothing to take in this state as the parameters stood at change settledAt, until the
    // normalized time reaches wakeAt (the earliest exit time still to come).
    bool settled = false;
    std::uint32_t settledAt = 0;
    float wakeAt = 0.f;
  };
  // Names resolved once: a transition's target state and its conditions' parameters (-1: unknown).
  struct BoundTransition {
    int target = -1;
    std::vector<int> parameters;
  };
  struct BoundState {
    BoundClip clip;
    std::size_t trackCount = 0;
    std::vector<BoundTransition> transitions;
  };
  struct Attached {
    int layer;
    std::string state;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  AnimatorParameter* Find(std::string_view name);
  const AnimatorParameter* Find(std::string_view name) const;
  ParameterResult Set(std::string_view name, AnimatorParameterType type, float value);
  bool Holds(const AnimatorCondition& c, int parameter) const;
  bool IsBound() const;
  void BeginFade(int layer, float duration);
  void ApplyPose();
  void Enter(int layer, int state, float time);
  // Seconds into the state where entering it starts: its cycle offset, if any.
  float EntryTime(int layer, int state) const;
  void Exit(int layer);
  enum class Hook { Enter, Update, Exit };
  void Notify(int layer, Hook hook);
  void FireEvents(int layer, float from, float to);
  bool TakeTransition(int layer);

  std::vector<LayerPlayback> running_;
  void MakeStateBehaviours();

  std::vector<std::pair<float, ClipEvent>> dueEvents_;  // the events FireEvents is calling
  bool firingEvents_ = false;

  std::vector<Attached> behaviours_;
  bool stateBehavioursMade_ = false;
  std::vector<std::vector<BoundState>> bound_;  // by layer and state
  std::size_t boundParameters_ = 0;
  std::uint32_t parameterChanges_ = 0;  // counts changes of parameter values
  AnimationBindings bindings_;
  PoseMixer mixer_;
};

}  // namespace engine
