#pragma once
// Paces the window's frames at a target rate: waits until the next frame's deadline and reports
// the frame time to simulate and the work time of the last frame. All times in seconds.
//
// Each frame: BeginFrame() → the frame's work → EndFrame() (waits) → the returned frame time
// feeds the next Tick.

#include <chrono>
#include <functional>

namespace engine {

// The clock and the sleep of a pacer, replaceable so that pacing can be tested without waiting;
// empty ones are the steady clock and std::this_thread::sleep_until.
struct FramePacerTiming {
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::steady_clock::time_point)> sleepUntil;
};

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Timing = FramePacerTiming;

  // targetFps <= 0: no waiting (as fast as the frames go).
  explicit FramePacer(int targetFps = 60, Timing timing = {});

  void SetTarget(int targetFps);
  int target() const { return targetFps_; }

  // Marks the start of a frame's work.
  void BeginFrame();
  // Marks the end of the frame's work and waits for its deadline. Returns the time from the last
  // frame's start to this one's end, capped at kMaxFrameTime so that a stall (a dragged window,
  // a debugger) does not turn into one huge step.
  float EndFrame();

  // Work time of the last frame (BeginFrame to EndFrame, before waiting).
  double lastWorkSeconds() const { return lastWork_; }

  static constexpr float kMaxFrameTime = 0.1f;

 private:
  Timing timing_;
  int targetFps_;
  Clock::time_point frameStart_{};
  Clock::time_point deadline_{};
  Clock::time_point lastEnd_{};
  bool started_ = false;
  double lastWork_ = 0.0;
};

}  // namespace engine
