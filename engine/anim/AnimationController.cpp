/*
 * Runs a state machine per layer and turns the running states into a pose. Update moves each
 * layer's time and fade on, fires the events passed, calls the state behaviours and takes at most
 * one transition; after the last layer, ApplyPose mixes and writes the pose. Play, CrossFade and
 * TakeTransition change state through Exit and then Enter, with the fade set up or cleared before
 * Enter. Frames work on indices that Rebind looked up from names, so changed counts of layers,
 * states, parameters, transitions, conditions or tracks lead to a new Rebind.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

float AnimatorState::Length() const {
  if (const MotionClip* m = motion.get()) {
    const float l = m->Length();
    if (l > 0.f) return l;
  }
  return length;
}

AnimatorParameter* AnimationController::Find(std::string_view name) {
  for (AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorParameter* AnimationController::Find(std::string_view name) const {
  return const_cast<AnimationController*>(this)->Find(name);
}

// A trigger may be set with SetBool too, as a bool that transitions clear; anything else must match.
ParameterResult AnimationController::Set(std::string_view name, AnimatorParameterType type, float value) {
  AnimatorParameter* p = Find(name);
  if (!p) return ParameterResult::Unknown;
  const auto isBoolLike = [](AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
  };
  if (p->type != type && !(isBoolLike(p->type) && isBoolLike(type))) return ParameterResult::WrongType;
  // Counts real changes only, so writing the same value every frame does not wake a layer that
  // TakeTransition has settled.
  if (p->value != value) ++parameterChanges_;
  p->value = value;
  return ParameterResult::Set;
}

ParameterResult AnimationController::SetFloat(std::string_view n, float v) { return Set(n, AnimatorParameterType::Float, v); }
ParameterResult AnimationController::SetInteger(std::string_view n, int v) {
  return Set(n, AnimatorParameterType::Int, static_cast<float>(v));
}
ParameterResult AnimationController::SetBool(std::string_view n, bool v) { return Set(n, AnimatorParameterType::Bool, v ? 1.f : 0.f); }
ParameterResult AnimationController::SetTrigger(std::string_view n) { return Set(n, AnimatorParameterType::Trigger, 1.f); }
ParameterResult AnimationController::ResetTrigger(std::string_view n) { return Set(n, AnimatorParameterType::Trigger, 0.f); }

float AnimationController::GetFloat(std::string_view n) const {
  const AnimatorParameter* p = Find(n);
  return p ? p->value : 0.f;
}
// Rounds to the nearest: a Float parameter of 2.5 reads as 3.
int AnimationController::GetInteger(std::string_view n) const { return static_cast<int>(std::lround(GetFloat(n))); }
bool AnimationController::GetBool(std::string_view n) const { return GetFloat(n) != 0.f; }

float AnimationController::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers.size()) ? layers[layer].weight : 0.f;
}
void AnimationController::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < static_cast<int>(layers.size())) layers[layer].weight = std::clamp(weight, 0.f, 1.f);
}
int AnimationController::GetLayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimationController::AddBehaviour(int layer, std::string state, std::unique_ptr<StateBehaviour> behaviour) {
  if (behaviour) behaviours_.push_back({layer, std::move(state), std::move(behaviour)});
}

std::vector<StateBehaviour*> AnimationController::BehavioursOf(int layer, std::string_view state) const {
  std::vector<StateBehaviour*> found;
  for (const Attached& a : behaviours_)
    if (a.layer == layer && a.state == state) found.push_back(a.behaviour.get());
  return found;
}

// Once, before the first state is entered: a copied controller makes its own from the same content.
void AnimationController::MakeStateBehaviours() {
  // Set first, so that a Notify reached while the slots are run would not make them again.
  stateBehavioursMade_ = true;
  for (std::size_t l = 0; l < layers.size(); ++l)
    for (const AnimatorState& s : layers[l].states)
      for (const StateBehaviourSlot& slot : s.behaviours) AddBehaviour(static_cast<int>(l), s.name, slot.Make());
}

AnimatorStateInfo AnimationController::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(running_.size()) || running_[layer].state < 0) {
    // Before the first frame a layer reports its entry state at its start.
    if (layer >= 0 && layer < static_cast<int>(layers.size()) && !layers[layer].states.empty())
      return {layers[layer].states[0].name, layers[layer].states[0].length, 0.f};
    return {};
  }
  const AnimatorState& s = layers[layer].states[running_[layer].state];
  const float length = s.Length();
  // Not wrapped for a looping state: 5 s into a 2 s loop gives 2.5. A state without length counts
  // as finished.
  return {s.name, length, length > 0.f ? running_[layer].time / length : 1.f};
}

void AnimationController::Notify(int layer, Hook hook) {
  if (!stateBehavioursMade_) MakeStateBehaviours();
  if (behaviours_.empty()) return;
  const AnimatorStateInfo info = GetCurrentStateInfo(layer);
  for (Attached& a : behaviours_) {
    if (a.layer != layer || a.state != info.name) continue;
    switch (hook) {
      case Hook::Enter: a.behaviour->OnStateEnter(*this, info, layer); break;
      case Hook::Update: a.behaviour->OnStateUpdate(*this, info, layer); break;
      case Hook::Exit: a.behaviour->OnStateExit(*this, info, layer); break;
    }
  }
}

// Has to run before Enter, since Notify finds the state being left through running_. A layer that
// has no state yet leaves nothing.
void AnimationController::Exit(int layer) {
  if (running_[layer].state >= 0) Notify(layer, Hook::Exit);
}

// The fade fields are left as they are: the caller has set up (or cleared) the fade into the state.
void AnimationController::Enter(int layer, int state, float time) {
  LayerPlayback& run = running_[layer];
  run.state = state;
  run.time = time;
  // Makes FireEvents include events at exactly the start time, such as one at 0.
  run.fresh = true;
  run.settled = false;
  // Last, so that OnStateEnter sees the new state and a Play it makes is not overwritten here.
  Notify(layer, Hook::Enter);
}

float AnimationController::EntryTime(int layer, int state) const {
  const AnimatorState& s = layers[layer].states[state];
  if (s.cycleOffset.empty()) return 0.f;
  // Only the fraction above the floor counts: in a 2 s state, an offset of 1.25 starts at 0.5 s
  // and one of -0.25 at 1.5 s. An unknown parameter reads as 0 and starts at the beginning.
  const float offset = GetFloat(s.cycleOffset);
  return std::max(0.f, offset - std::floor(offset)) * s.Length();
}

// A fade starts from the live state being left; when it cuts another fade short, from the pose the
// layer showed last, so the figure never jumps.
void AnimationController::BeginFade(int layer, float duration) {
  LayerPlayback& run = running_[layer];
  if (duration <= 0.f || run.state < 0) {
    run.fadeFrom = PoseMixer::FadeFrom::None;
    return;
  }
  if (run.fadeFrom != PoseMixer::FadeFrom::None) {
    mixer_.Freeze(layer);
    run.fadeFrom = PoseMixer::FadeFrom::Frozen;
  } else {
    run.fadeFrom = PoseMixer::FadeFrom::State;
    // Copied here because Enter is about to overwrite both; Update then goes on counting fromTime,
    // so the old state keeps moving under the fade.
    run.fromState = run.state;
    run.fromTime = run.time;
  }
  run.fade = 0.f;
  run.fadeDuration = duration;
}

// Cuts to the state without a fade, and starts it over if the layer is already in it.
// normalizedTime is in lengths of the state and adds to the cycle offset: 0.5 in a 2 s state with
// an offset of 0.25 starts at 1.0 + 0.5 = 1.5 s. Negative values count as 0.
bool AnimationController::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return false;
  const auto& states = layers[layer].states;
  const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
  if (it == states.end()) return false;
  // Play may come before the first Update, when running_ has no entry for the layer yet.
  running_.resize(layers.size());
  Exit(layer);
  running_[layer].fadeFrom = PoseMixer::FadeFrom::None;
  const int index = static_cast<int>(it - states.begin());
  Enter(layer, index, std::max(0.f, normalizedTime) * it->Length() + EntryTime(layer, index));
  return true;
}

bool AnimationController::CrossFade(std::string_view state, float duration, int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return false;
  const auto& states = layers[layer].states;
  const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
  if (it == states.end()) return false;
  running_.resize(layers.size());
  // Before Enter, as the fade starts from the state and time that Enter replaces.
  BeginFade(layer, duration);
  Exit(layer);
  const int index = static_cast<int>(it - states.begin());
  Enter(layer, index, EntryTime(layer, index));
  return true;
}

bool AnimationController::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(running_.size()) &&
         running_[layer].fadeFrom != PoseMixer::FadeFrom::None;
}

bool AnimationController::Holds(const AnimatorCondition& c, int parameter) const {
  // A parameter that was not found counts as 0, so IfNot holds for it, and so does Less with a
  // threshold above 0.
  const float v = parameter >= 0 && parameter < static_cast<int>(parameters.size()) ? parameters[parameter].value : 0.f;
  switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0.f;
    case AnimatorConditionMode::IfNot: return v == 0.f;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    case AnimatorConditionMode::Equals: return v == c.threshold;
    case AnimatorConditionMode::NotEqual: return v != c.threshold;
  }
  return false;
}

// Events of a looping state fire once per pass; a state that does not loop holds at its end, where
// events placed past the end fire once.
void AnimationController::FireEvents(int layer, float from, float to) {
  LayerPlayback& run = running_[layer];
  const AnimatorState& s = layers[layer].states[run.state];
  const bool fresh = run.fresh;
  run.fresh = false;
  const MotionClip* motion = s.motion.get();
  if (s.events.empty() && (!motion || motion->events.empty())) return;  // most states have none
  // The events due are copied (an event may change the states), into a list kept from frame to
  // frame; a call made while one runs (an event that reaches this controller's Update) has its own.
  std::vector<std::pair<float, ClipEvent>> own;
  std::vector<std::pair<float, ClipEvent>>& due = firingEvents_ ? own : dueEvents_;
  due.clear();
  const float len = s.Length();
  const auto collect = [&](const std::vector<ClipEvent>& events) {
    for (const ClipEvent& e : events) {
      // A looping state without length takes the other branch, since stepping by 0 would never
      // end. Nor would an infinite end time, which Update passes only for a state that does not
      // loop.
      if (s.loop && len > 0.f) {
        // Starts at the pass that holds from. With a 2 s loop, from 3.8 and to 4.3, base is 2 and
        // then 4; an event at 0.1 gives 2.1, which is past, and 4.1, which fires. A frame longer
        // than the loop can fire it more than once.
        for (float base = std::floor(from / len) * len; base <= to; base += len) {
          const float t = base + std::min(e.time, len);
          // The start is left out and the end taken in, so an event exactly where one frame ends
          // does not fire again in the next; only a fresh start takes its first moment in.
          if ((fresh ? t >= from : t > from) && t <= to) due.emplace_back(t, e);
        }
      } else {
        const float t = std::min(e.time, len);
        if ((fresh ? t >= from : t > from) && t <= to) due.emplace_back(t, e);
      }
    }
  };
  if (motion) collect(motion->events);
  collect(s.events);
  if (due.empty()) return;
  // In time order, ties as met; an insertion sort, as the events of a frame are a handful and a
  // stable sort from the library takes a buffer from the heap.
  for (std::size_t i = 1; i < due.size(); ++i)
    for (std::size_t j = i; j > 0 && due[j].first < due[j - 1].first; --j) std::swap(due[j], due[j - 1]);
  const int state = run.state;
  // Only the outermost call lowers the flag. If an inner one did, a further call would take
  // dueEvents_ while the outer loop still walks it.
  const bool outer = !firingEvents_;
  firingEvents_ = true;
  for (const auto& [t, e] : due) {
    e.SendTo(object());
    // Looked up again rather than through run: an event may reach Play or Update, whose resize can
    // move running_ once layers were added.
    if (running_[layer].state != state) break;  // an event moved the layer on
  }
  if (outer) {
    firingEvents_ = false;
    dueEvents_.clear();
  }
}

// The first transition whose exit time has come and whose conditions all hold is taken, at most
// one a frame; the triggers it tested are used up by it.
bool AnimationController::TakeTransition(int layer) {
  LayerPlayback& run = running_[layer];
  const AnimatorState& s = layers[layer].states[run.state];
  const float length = s.Length();
  const float normalized = length > 0.f ? run.time / length : 1.f;
  // The last full test stands until a parameter changes or the next exit time comes. If the only
  // transition waits for 0.9 and was tested at 0.3, frames return here until 0.9 unless
  // parameterChanges_ moves.
  if (run.settled && run.settledAt == parameterChanges_ && normalized < run.wakeAt &&
      bound_[layer][run.state].transitions.size() == s.transitions.size())
    return false;
  // Transitions or conditions added since the names were looked up are looked up first.
  bool stale = bound_[layer][run.state].transitions.size() != s.transitions.size();
  for (std::size_t i = 0; !stale && i < s.transitions.size(); ++i)
    stale = bound_[layer][run.state].transitions[i].parameters.size() != s.transitions[i].conditions.size();
  if (stale) Rebind();
  // Taken only now, as Rebind builds bound_ anew and would leave an earlier reference dangling.
  const BoundState& bs = bound_[layer][run.state];
  float wakeAt = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < s.transitions.size(); ++i) {
    const AnimatorTransition& t = s.transitions[i];
    const BoundTransition& bt = bs.transitions[i];
    if (bt.target < 0) continue;
    if (!t.hasExitTime && t.conditions.empty()) continue;  // would never leave the target state
    // Normalized time runs on through a loop, so an exit time of 0.9 counts as come in all later
    // passes too, and 2.5 is halfway through the third.
    if (t.hasExitTime && normalized < t.exitTime) {
      wakeAt = std::min(wakeAt, t.exitTime);
      continue;
    }
    bool all = true;
    for (std::size_t c = 0; c < t.conditions.size() && all; ++c) all = Holds(t.conditions[c], bt.parameters[c]);
    if (!all) continue;
    // Cleared only now that the whole transition holds, so a failed one leaves its triggers set
    // for the next in order or a later frame. Clearing before Exit and Enter lets a trigger that
    // their behaviours set survive.
    for (const int p : bt.parameters)
      if (p >= 0 && parameters[p].type == AnimatorParameterType::Trigger && parameters[p].value != 0.f) {
        parameters[p].value = 0.f;
        // Other layers may test the same trigger with IfNot, and settled ones have to look again.
        ++parameterChanges_;
      }
    BeginFade(layer, t.duration);
    Exit(layer);
    Enter(layer, bt.target, EntryTime(layer, bt.target));
    return true;
  }
  // No transition is ready. wakeAt is the earliest exit time still to come, or infinity when only
  // a parameter can change the outcome.
  run.settled = true;
  run.settledAt = parameterChanges_;
  run.wakeAt = wakeAt;
  return false;
}

// Compares counts only. Transitions, conditions and tracks are not looked at here: TakeTransition
// and ApplyPose check their counts for the states in use.
bool AnimationController::IsBound() const {
  if (bound_.size() != layers.size() || boundParameters_ != parameters.size()) return false;
  for (std::size_t l = 0; l < layers.size(); ++l)
    if (bound_[l].size() != layers[l].states.size()) return false;
  return true;
}

// Names are looked up here once, so that a frame compares no strings: transition targets, condition
// parameters and the parts each state's tracks drive.
void AnimationController::Rebind() {
  // bindings_ is not cleared with it: channels found before keep their index and rest value, so a
  // Rebind in the middle of play does not take the animated pose for the rest pose.
  bound_.assign(layers.size(), {});
  boundParameters_ = parameters.size();
  for (LayerPlayback& run : running_) run.settled = false;
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const auto& states = layers[l].states;
    bound_[l].resize(states.size());
    for (std::size_t si = 0; si < states.size(); ++si) {
      const AnimatorState& s = states[si];
      BoundState& b = bound_[l][si];
      const ClipTracks tracks = s.Tracks();
      b.clip = bindings_.Bind(object(), tracks);
      b.trackCount = tracks.size();
      for (const AnimatorTransition& t : s.transitions) {
        BoundTransition bt;
        const auto to = std::find_if(states.begin(), states.end(), [&](const AnimatorState& x) { return x.name == t.to; });
        bt.target = to == states.end() ? -1 : static_cast<int>(to - states.begin());
        for (const AnimatorCondition& c : t.conditions) {
          const AnimatorParameter* p = Find(c.parameter);
          // An index and not the pointer, which would go stale when parameters grows. A missing
          // one stays as -1, to keep the list in step with the conditions.
          bt.parameters.push_back(p ? static_cast<int>(p - parameters.data()) : -1);
        }
        b.transitions.push_back(std::move(bt));
      }
    }
  }
  mixer_.Resize(bindings_, static_cast<int>(layers.size()));
}

void AnimationController::ApplyPose() {
  if (bindings_.size() == 0) return;
  // Tracks changed since they were bound (a state given new ones) are bound again first.
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const LayerPlayback& run = running_[l];
    if ((run.state >= 0 && layers[l].states[run.state].Tracks().size() != bound_[l][run.state].trackCount) ||
        (run.fadeFrom == PoseMixer::FadeFrom::State &&
         layers[l].states[run.fromState].Tracks().size() != bound_[l][run.fromState].trackCount)) {
      Rebind();
      break;
    }
  }
  mixer_.Begin();
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const LayerPlayback& run = running_[l];
    if (run.state < 0) continue;
    const AnimatorState& s = layers[l].states[run.state];
    const ClipTracks toTracks = s.Tracks();
    const PoseMixer::Sampled to{&toTracks, &bound_[l][run.state].clip, ClipSampleTime(run.time, s.Length(), s.loop)};
    // Outside the branch because from points at it, and it has to last until Layer returns.
    ClipTracks fromTracks;
    PoseMixer::Sampled from;
    if (run.fadeFrom == PoseMixer::FadeFrom::State) {
      const AnimatorState& f = layers[l].states[run.fromState];
      fromTracks = f.Tracks();
      from = {&fromTracks, &bound_[l][run.fromState].clip, ClipSampleTime(run.fromTime, f.Length(), f.loop)};
    }
    // 0.1 s into a 0.4 s fade gives 0.25. Without a fade the new state gets 1, and fadeDuration,
    // which may be left from an earlier fade, is not read.
    const float fade = run.fadeFrom == PoseMixer::FadeFrom::None ? 1.f : Clamp01(run.fade / run.fadeDuration);
    mixer_.Layer(static_cast<int>(l), run.fadeFrom, from, to, fade, layers[l].weight);
  }
  mixer_.Write(bindings_);
}

void AnimationController::Update() {
  running_.resize(layers.size());
  if (!IsBound()) Rebind();
  const float dt = runtime().time().deltaTime();
  for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
    if (layers[l].states.empty()) {
      running_[l].state = -1;
      continue;
    }
    const int count = static_cast<int>(layers[l].states.size());
    // The layer's first frame, or its state is no longer in the list. Either way the index names
    // no state, so there is no Exit to call.
    if (running_[l].state < 0 || running_[l].state >= count) {
      running_[l].fadeFrom = PoseMixer::FadeFrom::None;
      Enter(l, 0, EntryTime(l, 0));
    }
    // Taken after Enter, whose behaviours may call Play and resize running_.
    LayerPlayback& run = running_[l];
    if (run.fadeFrom != PoseMixer::FadeFrom::None) {
      run.fromTime += dt;
      run.fade += dt;
      if (run.fade >= run.fadeDuration || (run.fadeFrom == PoseMixer::FadeFrom::State && run.fromState >= count))
        run.fadeFrom = PoseMixer::FadeFrom::None;
    }
    const AnimatorState& s = layers[l].states[run.state];
    const float length = s.Length();
    const float from = run.time;
    run.time += dt;
    // A state that does not loop fires its end events (even those placed past the end) on reaching it.
    const float to = !s.loop && run.time >= length ? std::numeric_limits<float>::infinity() : run.time;
    // A 1 s state that does not loop goes from 0.9 to 1.1 in a 0.2 s frame and fires all its
    // remaining events; in the next frame from is 1.1, past the end, and it stays silent. Its time
    // runs on all the same, so exit times above 1 can still come.
    if (from <= length || s.loop || run.fresh) FireEvents(l, from, to);
    Notify(l, Hook::Update);
    // After the time has moved on, so an exit time reached in this frame counts in it. The state
    // entered is first shown at its entry time.
    TakeTransition(l);
  }
  ApplyPose();
}

void AnimatorParameter::RegisterClass(ClassRegistry& registry) {
  registry.Register<AnimatorParameter>("AnimatorParameter")
      .Fields("name", &AnimatorParameter::name, "type", &AnimatorParameter::type, "value", &AnimatorParameter::value);
}

void AnimatorCondition::RegisterClass(ClassRegistry& registry) {
  registry.Register<AnimatorCondition>("AnimatorCondition")
      .Fields("mode", &AnimatorCondition::mode, "parameter", &AnimatorCondition::parameter, "threshold",
              &AnimatorCondition::threshold);
}

// exitTime is in lengths of the state, duration in seconds: 0.9 in a 2 s state comes at 1.8 s.
void AnimatorTransition::RegisterClass(ClassRegistry& registry) {
  registry.Register<AnimatorTransition>("AnimatorTransition")
      .Fields("to", &AnimatorTransition::to, "conditions", &AnimatorTransition::conditions, "hasExitTime",
              &AnimatorTransition::hasExitTime, "exitTime", &AnimatorTransition::exitTime, "duration",
              &AnimatorTransition::duration);
}

void AnimatorState::RegisterClass(ClassRegistry& registry) {
  registry.Register<AnimatorState>("AnimatorState")
      .Fields("name", &AnimatorState::name, "length", &AnimatorState::length, "loop", &AnimatorState::loop, "events",
              &AnimatorState::events, "transitions", &AnimatorState::transitions, "motion", &AnimatorState::motion,
              "tracks", &AnimatorState::tracks, "behaviours", &AnimatorState::behaviours, "cycleOffset",
              &AnimatorState::cycleOffset);
}

// The order of states matters: Update enters the first one.
void AnimatorLayer::RegisterClass(ClassRegistry& registry) {
  registry.Register<AnimatorLayer>("AnimatorLayer")
      .Fields("name", &AnimatorLayer::name, "weight", &AnimatorLayer::weight, "states", &AnimatorLayer::states);
}

void AnimationController::RegisterClass(ClassRegistry& registry) {
  // AnimatorParameter and AnimatorCondition have fields of these enums, but the value names are
  // registered here, in EnumRegistry::Global() and not in the registry passed in.
  EnumRegistry::Global().Register<AnimatorConditionMode>("AnimatorConditionMode",
                                                         {{"If", AnimatorConditionMode::If},
                                                          {"IfNot", AnimatorConditionMode::IfNot},
                                                          {"Greater", AnimatorConditionMode::Greater},
                                                          {"Less", AnimatorConditionMode::Less},
                                                          {"Equals", AnimatorConditionMode::Equals},
                                                          {"NotEqual", AnimatorConditionMode::NotEqual}});
  EnumRegistry::Global().Register<AnimatorParameterType>("AnimatorParameterType",
                                                         {{"Float", AnimatorParameterType::Float},
                                                          {"Int", AnimatorParameterType::Int},
                                                          {"Bool", AnimatorParameterType::Bool},
                                                          {"Trigger", AnimatorParameterType::Trigger}});
  registry.Register<AnimationController>("AnimationController")
      .Fields("parameters", &AnimationController::parameters, "layers", &AnimationController::layers);
}

}  // namespace engine
