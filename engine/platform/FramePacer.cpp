#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(int targetFps, Timing timing) : timing_(std::move(timing)), targetFps_(targetFps) {
  if (!timing_.now) timing_.now = [] { return Clock::now(); };
  if (!timing_.sleepUntil) timing_.sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); };
}

void FramePacer::SetTarget(int targetFps) { targetFps_ = targetFps; }

void FramePacer::BeginFrame() {
  frameStart_ = timing_.now();
  if (!started_) {
    started_ = true;
    lastEnd_ = frameStart_;
    deadline_ = frameStart_;
  }
}

// Deadlines advance by whole periods, so that the rate holds on average even though each sleep
// wakes a little late. A frame that overran by more than a period starts a fresh schedule from
// now instead of rushing the next frames to catch up.
float FramePacer::EndFrame() {
  const Clock::time_point workEnd = timing_.now();
  lastWork_ = std::chrono::duration<double>(workEnd - frameStart_).count();
  Clock::time_point end = workEnd;
  if (targetFps_ > 0) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps_));
    deadline_ += period;
    if (workEnd > deadline_ + period) deadline_ = workEnd;
    if (deadline_ > workEnd) {
      timing_.sleepUntil(deadline_);
      end = std::max(timing_.now(), deadline_);
    }
  }
  const float frameTime = std::chrono::duration<float>(end - lastEnd_).count();
  lastEnd_ = end;
  return std::clamp(frameTime, 0.f, kMaxFrameTime);
}

}  // namespace engine
