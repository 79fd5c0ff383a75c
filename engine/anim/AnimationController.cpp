#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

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
  behaviours_.push_back({layer, std::move(state), std::move(behaviour)});
}

AnimatorStateInfo AnimationController::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(running_.size()) || running_[layer].state < 0) {
    // Before the first frame a layer reports its entry state at its start.
    if (layer >= 0 && layer < static_cast<int>(layers.size()) && !layers[layer].states.empty())
      return {layers[layer].states[0].name, layers[layer].states[0].length, 0.f};
    return {};
  }
  const AnimatorState& s = layers[layer].states[running_[layer].state];
  return {s.name, s.length, s.length > 0.f ? running_[layer].time / s.length : 1.f};
}

void AnimationController::Notify(int layer, Hook hook) {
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

void AnimationController::Exit(int layer) {
  if (running_[layer].state >= 0) Notify(layer, Hook::Exit);
}

void AnimationController::Enter(int layer, int state, float time) {
  running_[layer] = {state, time, true};
  Notify(layer, Hook::Enter);
}

bool AnimationController::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return false;
  const auto& states = layers[layer].states;
  const auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
  if (it == states.end()) return false;
  running_.resize(layers.size());
  Exit(layer);
  Enter(layer, static_cast<int>(it - states.begin()), std::max(0.f, normalizedTime) * it->length);
  return true;
}

bool AnimationController::Holds(const AnimatorCondition& c) const {
  const float v = GetFloat(c.parameter);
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
  std::vector<std::pair<float, ClipEvent>> due;
  const float len = s.length;
  for (const ClipEvent& e : s.events) {
    if (s.loop && len > 0.f) {
      for (float base = std::floor(from / len) * len; base <= to; base += len) {
        const float t = base + std::min(e.time, len);
        if ((fresh ? t >= from : t > from) && t <= to) due.emplace_back(t, e);
      }
    } else {
      const float t = std::min(e.time, len);
      if ((fresh ? t >= from : t > from) && t <= to) due.emplace_back(t, e);
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const int state = run.state;
  for (const auto& [t, e] : due) {
    e.SendTo(object());
    if (running_[layer].state != state) return;  // an event moved the layer on
  }
}

// The first transition whose exit time has come and whose conditions all hold is taken, at most
// one a frame; the triggers it tested are used up by it.
bool AnimationController::TakeTransition(int layer) {
  const AnimatorState& s = layers[layer].states[running_[layer].state];
  const float normalized = GetCurrentStateInfo(layer).normalizedTime;
  for (const AnimatorTransition& t : s.transitions) {
    if (!t.hasExitTime && t.conditions.empty()) continue;  // would never leave the target state
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
    const auto& states = layers[layer].states;
    const auto to = std::find_if(states.begin(), states.end(), [&](const AnimatorState& x) { return x.name == t.to; });
    if (to == states.end()) continue;
    for (const AnimatorCondition& c : t.conditions)
      if (AnimatorParameter* p = Find(c.parameter); p && p->type == AnimatorParameterType::Trigger) p->value = 0.f;
    const int target = static_cast<int>(to - states.begin());
    Exit(layer);
    Enter(layer, target, 0.f);
    return true;
  }
  return false;
}

void AnimationController::Update() {
  running_.resize(layers.size());
  const float dt = runtime().time().deltaTime();
  for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
    if (layers[l].states.empty()) continue;
    if (running_[l].state < 0 || running_[l].state >= static_cast<int>(layers[l].states.size())) Enter(l, 0, 0.f);
    LayerPlayback& run = running_[l];
    const AnimatorState& s = layers[l].states[run.state];
    const float from = run.time;
    run.time += dt;
    // A state that does not loop fires its end events (even those placed past the end) on reaching it.
    const float to = !s.loop && run.time >= s.length ? std::numeric_limits<float>::infinity() : run.time;
    if (from <= s.length || s.loop || run.fresh) FireEvents(l, from, to);
    Notify(l, Hook::Update);
    TakeTransition(l);
  }
}

}  // namespace engine
