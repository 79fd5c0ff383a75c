// Frame pacing on a fake clock: deadlines at the target rate, no catching up after a stall.

#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

// A clock that only moves when the frame "works" or the pacer sleeps.
struct FakeClock {
  Clock::time_point now{};
  std::vector<Clock::time_point> sleeps;
  // Both functions hold a pointer to this clock, so it must stay in place and outlive the pacer.
  // The tests declare the clock first for that reason.
  engine::FramePacerTiming Timing() {
    return {[this] { return now; },
            [this](Clock::time_point until) {
              sleeps.push_back(until);
              // A deadline already past leaves the time alone, as a real sleep-until returns at
              // once.
              if (until > now) now = until;
            }};
  }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST(FramePacer, WaitsForEachDeadlineAndReportsTheWorkTimeAndTheFrameTime) {
  FakeClock clock;
  FramePacer pacer(50, clock.Timing());
  const Clock::time_point start = clock.now;
  for (int frame = 1; frame <= 3; ++frame) {
    pacer.BeginFrame();
    clock.now += 5ms;
    const float dt = pacer.EndFrame();
    // At 50 frames a second, 5 ms of work leaves 15 ms to sleep; after frame 3 the clock stands at
    // 60 ms.
    EXPECT_NEAR(Seconds(clock.now - start), frame * 0.02, 1e-6) << "deadlines every 20 ms";
    EXPECT_NEAR(pacer.lastWorkSeconds(), 0.005, 1e-6);
    if (frame > 1) {
      EXPECT_NEAR(dt, 0.02f, 1e-5f);
    }
  }
}

TEST(FramePacer, AnOverlongFrameStartsAFreshScheduleAndItsStepIsCapped) {
  FakeClock clock;
  FramePacer pacer(50, clock.Timing());
  pacer.BeginFrame();
  pacer.EndFrame();
  pacer.BeginFrame();
  clock.now += 500ms;  // a stall
  // The stall is 25 periods long, but the caller gets no more than the cap as its step.
  EXPECT_FLOAT_EQ(pacer.EndFrame(), FramePacer::kMaxFrameTime);
  const std::size_t sleepsBefore = clock.sleeps.size();
  const Clock::time_point afterStall = clock.now;
  pacer.BeginFrame();
  clock.now += 1ms;
  pacer.EndFrame();
  // One wait, ending 20 ms after the stall. Deadlines kept from the old schedule would already lie
  // behind the clock.
  ASSERT_EQ(clock.sleeps.size(), sleepsBefore + 1);
  EXPECT_NEAR(Seconds(clock.sleeps.back() - afterStall), 0.02, 1e-6) << "the next deadline counts from the stall";
}

TEST(FramePacer, WithoutATargetItNeverWaits) {
  FakeClock clock;
  FramePacer pacer(0, clock.Timing());
  for (int i = 0; i < 3; ++i) {
    pacer.BeginFrame();
    clock.now += 3ms;
    pacer.EndFrame();
  }
  EXPECT_TRUE(clock.sleeps.empty());
}

}  // namespace
