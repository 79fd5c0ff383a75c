// Delayed calls by name: when they run, repeating, cancelling, and what ends them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "support/LifecycleRecorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::CallLog;
using testsupport::Recorder;
using testsupport::Take;

class DelayedCallTest : public ::testing::Test {
 protected:
  // Notes the frame a call ran in under its name.
  std::function<void()> Note(std::string name) {
    // The frame number is read when the call runs, not when it is scheduled, so "water@4" means
    // the call came in frame 4.
    return [this, name = std::move(name)] { log.push_back(name + "@" + std::to_string(runtime.time().frameCount())); };
  }

  CallLog log;
  // Takes the recorders' own lifecycle calls, so that `log` holds nothing but the notes of delayed
  // calls. Both logs are declared before the runtime and so outlive it.
  CallLog others;
  Runtime runtime;
  Object& owner = runtime.CreateObject("owner");
  Recorder& host = owner.AddComponent<Recorder>(others, "host");
};

// Scheduled during the frame update of frame 1; runs in the first frame whose game time reaches it.
struct DelayCase {
  float frameTime;
  float delay;
  // The frame, counted from 1, in which the call must run.
  int frame;
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.delay << " s at " << c.frameTime << " s frames"; }

class InvokeTiming : public DelayedCallTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeTiming, RunsOnceInTheFirstFrameThatReachesTheDelay) {
  const DelayCase& c = GetParam();
  bool scheduled = false;
  host.onUpdate = [&](Recorder& self) {
    // std::exchange returns the old flag, so only the first update schedules. The time of frame 1
    // has passed by then: with 0.25 s frames a delay of 0.5 s falls due at 0.75 s, in frame 3.
    if (!std::exchange(scheduled, true)) self.Invoke("ripen", c.delay, Note("ripen"));
  };
  // The three extra frames would show a second run.
  testsupport::Frames(runtime, c.frame + 3, c.frameTime);
  EXPECT_THAT(log, ElementsAre("ripen@" + std::to_string(c.frame)));
  EXPECT_FALSE(host.IsInvoking("ripen"));
}

// A delay that ends between frames waits for the next one: 0.6 s from 0.25 s is 0.85 s, reached by
// frame 4 at 1 s. With 1 s frames, 0.25 s ends at 1.25 s and runs in frame 2.
INSTANTIATE_TEST_SUITE_P(DelayedCall, InvokeTiming,
                         ::testing::Values(DelayCase{0.25f, 0.5f, 3}, DelayCase{0.25f, 0.6f, 4},
                                           DelayCase{0.1f, 0.3f, 4}, DelayCase{1.f / 60.f, 1.f, 61},
                                           DelayCase{1.f, 0.25f, 2}),
                         [](const auto& info) {
                           // Test names may not hold a decimal point, so seconds become whole
                           // microseconds: 0.25 gives 250000. The cast cuts off the fraction, and
                           // adding 0.5 first makes it round.
                           auto us = [](float s) { return std::to_string(static_cast<int>(s * 1e6f + 0.5f)); };
                           return "Frames" + us(info.param.frameTime) + "usDelay" + us(info.param.delay) + "us";
                         });

TEST_F(DelayedCallTest, InvokeRepeatingRunsFirstAfterItsDelayThenAtItsRate) {
  host.InvokeRepeating("water", 0.5f, 0.25f, Note("water"));
  // Scheduled at time 0, the first call is due at 0.5 s, which is frame 4, and the rate of 0.25 s
  // is two frames. The next after frame 10 would be at 1.5 s, frame 12.
  testsupport::Frames(runtime, 11, 0.125f);  // up to 1.375 s
  EXPECT_THAT(log, ElementsAre("water@4", "water@6", "water@8", "water@10"));
  EXPECT_TRUE(host.IsInvoking("water"));
}

TEST_F(DelayedCallTest, InvokeRepeatingAtTheFrameRateRunsEveryFrame) {
  // 0.1 has no exact float value, so a due time that rounded to just past the frame's time would
  // show up as a skipped frame.
  host.InvokeRepeating("grow", 0.1f, 0.1f, Note("grow"));
  testsupport::Frames(runtime, 5, 0.1f);
  EXPECT_THAT(log, ElementsAre("grow@1", "grow@2", "grow@3", "grow@4", "grow@5"));
}

TEST_F(DelayedCallTest, CancelInvokeByNameLeavesTheOthersAndWithoutNameCancelsAll) {
  // A delay of zero still waits for the next frame: the first note is water@1.
  host.InvokeRepeating("water", 0.f, 0.25f, Note("water"));
  host.Invoke("harvest", 0.5f, Note("harvest"));
  host.Invoke("harvest", 0.75f, Note("harvest"));
  host.Invoke("sell", 0.5f, Note("sell"));
  EXPECT_TRUE(host.IsInvoking("harvest"));
  EXPECT_FALSE(host.IsInvoking("plough"));

  host.CancelInvoke("harvest");
  EXPECT_FALSE(host.IsInvoking("harvest")) << "every call of that name goes";
  EXPECT_TRUE(host.IsInvoking("water"));
  testsupport::Frames(runtime, 4, 0.25f);
  // The two cancelled harvests would have shown up in frames 2 and 3. "sell" was due together with
  // the first of them and still runs.
  EXPECT_THAT(Take(log), ElementsAre("water@1", "water@2", "sell@2", "water@3", "water@4"));

  host.CancelInvoke();
  EXPECT_FALSE(host.IsInvoking());
  testsupport::Frames(runtime, 4, 0.25f);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(DelayedCallTest, RepeatingCallCanCancelItself) {
  int calls = 0;
  // A rate of zero means once per frame, not endlessly within one. The third run cancels the call
  // from inside itself, and the three frames left over show that it is not queued again.
  host.InvokeRepeating("pump", 0.f, 0.f, [&] {
    if (++calls == 3) host.CancelInvoke("pump");
  });
  testsupport::Frames(runtime, 6, 0.1f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(DelayedCallTest, CallsOfOneComponentLeaveOtherComponentsCallsAlone) {
  Recorder& neighbour = owner.AddComponent<Recorder>(others, "neighbour");
  // Both components sit on the same object and use the same name, so only the component itself can
  // tell the two calls apart.
  host.Invoke("ripen", 0.5f, Note("host"));
  neighbour.Invoke("ripen", 0.5f, Note("neighbour"));
  host.CancelInvoke("ripen");
  EXPECT_TRUE(neighbour.IsInvoking("ripen"));
  testsupport::Frames(runtime, 2, 0.25f);
  EXPECT_THAT(log, ElementsAre("neighbour@2"));
}

// What happens to pending calls when their owner changes.
struct OwnerChangeCase {
  // Picks the branch in the test body and also gives the test its name.
  const char* change;
  std::size_t callsInThreeFrames;
};
void PrintTo(const OwnerChangeCase& c, std::ostream* os) { *os << c.change; }

class InvokeOwnerChange : public DelayedCallTest, public ::testing::WithParamInterface<OwnerChangeCase> {};

TEST_P(InvokeOwnerChange, EndsCallsOnlyWhenTheObjectGoesInactiveOrIsDestroyed) {
  const OwnerChangeCase& c = GetParam();
  // With zero delay and rate there is one note per frame, so the size of the log counts the frames
  // the call survived.
  host.InvokeRepeating("water", 0.f, 0.f, Note("water"));
  runtime.Tick(0.1f);
  Take(log);

  const std::string change = c.change;
  if (change == "object switched off") owner.SetActive(false);
  if (change == "component disabled") host.SetEnabled(false);
  if (change == "object destroyed") runtime.Destroy(owner);
  runtime.Tick(0.1f);  // a destroyed owner still gets this frame's call: destruction waits for its end
  // Switching the object on again must not bring its calls back, which is why that case expects 0.
  if (change == "object switched off") owner.SetActive(true);
  testsupport::Frames(runtime, 2, 0.1f);

  EXPECT_EQ(log.size(), c.callsInThreeFrames) << change;
}

// A disabled component keeps its calls through all three frames. A destroyed object gets the one
// in the frame that destroys it.
INSTANTIATE_TEST_SUITE_P(DelayedCall, InvokeOwnerChange,
                         ::testing::Values(OwnerChangeCase{"object switched off", 0},
                                           OwnerChangeCase{"component disabled", 3},
                                           OwnerChangeCase{"object destroyed", 1}),
                         [](const auto& info) {
                           std::string name = info.param.change;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace engine
