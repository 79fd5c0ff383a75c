#pragma once
// Test doubles for the engine core: a component that writes every lifecycle call it receives into a
// shared log ("label.Hook"), with optional actions to run inside any hook; a counter of live
// instances for checking that owned things (coroutine locals, handler captures) are released; and
// helpers to step a runtime by whole frames.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace testsupport {

using CallLog = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  using Action = std::function<void(Recorder&)>;

  Recorder(CallLog& log, std::string label, int order = 0) : log_(&log), label_(std::move(label)), order_(order) {}

  const std::string& label() const { return label_; }
  int ExecutionOrder() const override { return order_; }

  // Run inside the matching hook, after the call is logged.
  Action onAwake, onEnable, onDisable, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDestroy;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
  void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus(true)" : "Focus(false)", {}); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)", {}); }
  void OnApplicationQuit() override { Note("Quit", {}); }

 private:
  void Note(std::string_view hook, const Action& action) {
    log_->push_back(label_ + "." + std::string(hook));
    if (action) action(*this);
  }

  CallLog* log_;
  std::string label_;
  int order_;
};

// The entries of the log for one hook, as labels in call order: Calls(log, "Update") == {"a", "b"}.
inline std::vector<std::string> Calls(const CallLog& log, std::string_view hook) {
  std::vector<std::string> labels;
  const std::string suffix = "." + std::string(hook);
  for (const std::string& entry : log)
    if (entry.size() > suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
      labels.push_back(entry.substr(0, entry.size() - suffix.size()));
  return labels;
}

// Returns the log so far and empties it, to check one step at a time.
inline CallLog Take(CallLog& log) { return std::exchange(log, {}); }

// Counts the instances alive; copies count too. Put one in a coroutine frame or a handler capture.
class LiveCounter {
 public:
  explicit LiveCounter(int& alive) : alive_(&alive) { ++*alive_; }
  LiveCounter(const LiveCounter& other) : alive_(other.alive_) { ++*alive_; }
  LiveCounter& operator=(const LiveCounter&) = delete;
  ~LiveCounter() { --*alive_; }

 private:
  int* alive_;
};

inline void Frames(engine::Runtime& runtime, int count, float deltaTime) {
  for (int i = 0; i < count; ++i) runtime.Tick(deltaTime);
}

}  // namespace testsupport
