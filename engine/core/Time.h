#pragma once
// Frame and game time of a runtime. All times in seconds.

#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // seconds per physics step
  static constexpr int kMaxStepsPerFrame = 5;

  // Frame time (the fixed step inside a physics step), scaled by timeScale.
  float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime * timeScale_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Game time since start (scaled); inside a physics step, the step's time.
  double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t physicsStepCount() const { return stepCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  bool inPhysicsStep() const { return inPhysicsStep_; }
  // How far this frame has come from the last physics step toward the next one, 0..1.
  float physicsStepFraction() const {
    const double f = accumulator_ / kFixedDeltaTime;
    return f < 0.0 ? 0.f : f > 1.0 ? 1.f : static_cast<float>(f);
  }

 private:
  friend class Runtime;
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double accumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t stepCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace engine
