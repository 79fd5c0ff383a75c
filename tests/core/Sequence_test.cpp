// Sequences: where in the frame each wait resumes, nesting, stopping, and what ends them.

#include "engine/core/Sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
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
using testsupport::LiveCounter;
using testsupport::Recorder;
using testsupport::Take;

// Tags a log entry with the current frame number, such as "resumed@3", so that one string
// comparison checks both that something ran and when.
std::string At(const char* what, const Runtime& runtime) {
  return std::string(what) + "@" + std::to_string(runtime.time().frameCount());
}

Sequence TwoSteps(CallLog& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second");
}

// Goes through the frame-bound waits, noting each resume.
Sequence FramePlaces(CallLog& log) {
  log.push_back("seq.begin");
  co_await NextFrame{};
  log.push_back("seq.nextFrame");
  co_await EndOfFrame{};
  log.push_back("seq.endOfFrame");
  co_await EndOfFrame{};
  log.push_back("seq.endOfNextFrame");
  co_await NextFrame{};
  log.push_back("seq.nextFrameAgain");
}

Sequence WaitThenNote(Runtime& runtime, CallLog& log, float seconds) {
  co_await WaitSeconds{seconds};
  log.push_back(At("resumed", runtime));
}

// Never finishes by itself; it runs until it is stopped from outside or the runtime's teardown
// ends it.
Sequence EveryPhysicsStep(Runtime& runtime, CallLog& log) {
  for (;;) {
    co_await NextPhysicsStep{};
    log.push_back("seq.step" + std::to_string(runtime.time().physicsStepCount()));
  }
}

// The coroutine keeps references to ready and checks, not copies, so the caller's variables must
// outlive the wait. That is also what lets a test change ready between frames and have the
// condition see it.
Sequence UntilReady(Runtime& runtime, CallLog& log, const bool& ready, int& checks) {
  log.push_back("waiting");
  co_await WaitUntil{[&ready, &checks] {
    ++checks;
    return ready;
  }};
  log.push_back(At("ready", runtime));
}

Sequence Inner(CallLog& log, int& alive) {
  // Lives in the coroutine's frame, so alive counts the sequences whose locals still exist and
  // falls when the frame is destroyed, whether by finishing or by being stopped.
  LiveCounter probe(alive);
  log.push_back("inner.begin");
  co_await NextFrame{};
  log.push_back("inner.end");
}

Sequence Instant(CallLog& log) {
  log.push_back("instant");
  // Makes this function a coroutine although it has nothing to wait for, which lets a test await a
  // sequence that ends without suspending.
  co_return;
}

Sequence Outer(CallLog& log, int& alive) {
  LiveCounter probe(alive);
  log.push_back("outer.begin");
  co_await Inner(log, alive);
  log.push_back("outer.afterInner");
  co_await Instant(log);
  log.push_back("outer.afterInstant");
  co_await NextFrame{};
  log.push_back("outer.end");
}

Sequence Forever(CallLog& log, int& alive) {
  LiveCounter probe(alive);
  for (;;) {
    co_await NextFrame{};
    log.push_back("tick");
  }
}

// With 0 the exception is thrown while the sequence is being started; with 1 it is thrown from
// inside the next frame.
Sequence Failing(int framesFirst) {
  for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
  throw std::runtime_error("the crop failed");
}

// Waits on a condition that throws the second time it is asked (the first is on starting to wait).
Sequence UntilBrokenSensor(int& alive) {
  LiveCounter probe(alive);
  // The count is kept inside the condition itself, hence mutable. The first call makes it 1 and
  // returns false, so the sequence waits; the second makes it 2 and throws.
  co_await WaitUntil{[asked = 0]() mutable {
    if (++asked > 1) throw std::runtime_error("the sensor broke");
    return false;
  }};
}

// Waits on a condition that holds a share of crop, for as long as it is left waiting.
Sequence UntilNever(std::shared_ptr<int> crop) {
  // Moving the parameter into the condition leaves the parameter empty, so the sequence accounts
  // for one share in total and the use counts in the test stay exact.
  WaitUntil never{[crop = std::move(crop)] { return false; }};
  co_await never;
}

Sequence CatchingInner(CallLog& log) {
  try {
    co_await Failing(1);
  } catch (const std::runtime_error& e) {
    log.push_back(e.what());
  }
  // This wait stands after the handler because C++ does not allow co_await inside a catch block.
  // It also shows that the sequence can still suspend and resume after catching.
  co_await NextFrame{};
  log.push_back("carried on");
}

Sequence SwitchOwnerOff(Object& owner, CallLog& log, int& alive, int framesFirst) {
  LiveCounter probe(alive);
  for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
  // The sequence is executing at this point, so it cannot be torn down under its own feet; it is
  // ended when it reaches the wait below, and the final log line is never reached.
  owner.SetActive(false);
  log.push_back("ran on to its next wait");
  co_await NextFrame{};
  log.push_back("resumed after switching its owner off");
}

class SequenceTest : public ::testing::Test {
 protected:
  // These outlive the runtime, whose teardown ends the sequences still running.
  CallLog log;
  CallLog others;  // for calls the test does not look at
  int alive = 0;   // LiveCounters in sequence frames

  // Members are initialized in the order they are declared, so the runtime has to come before the
  // object made from it, and the object before its component.
  Runtime runtime;
  Object& owner = runtime.CreateObject("owner");
  Recorder& host = owner.AddComponent<Recorder>(others, "host");
};

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWait) {
  SequenceHandle handle = host.StartSequence(TwoSteps(log));
  EXPECT_THAT(log, ElementsAre("first"));
  EXPECT_TRUE(handle.Running());
  runtime.Tick(0.f);
  EXPECT_THAT(log, ElementsAre("first", "second"));
  EXPECT_FALSE(handle.Running()) << "a handle reads empty once its sequence ends";
}

TEST_F(SequenceTest, FrameWaitsResumeAtTheirPlaceInTheFrame) {
  Recorder& frame = owner.AddComponent<Recorder>(log, "frame");
  // Runs the new component's first frame and then empties the log, so that the exact lists below
  // hold just the calls of an ordinary frame.
  runtime.Tick(0.f);
  bool started = false;
  frame.onUpdate = [&](Recorder& self) {
    // exchange returns the old value, so the sequence starts in the first update after this is set
    // and in no later one.
    if (!std::exchange(started, true)) self.StartSequence(FramePlaces(log));
  };
  Take(log);

  runtime.Tick(0.f);
  // The sequence starts in the middle of this frame, and its NextFrame wait does not resume within
  // that same frame.
  EXPECT_THAT(Take(log), ElementsAre("frame.Update", "seq.begin", "frame.LateUpdate"));
  runtime.Tick(0.f);
  // NextFrame resumes between Update and LateUpdate. The EndOfFrame wait begun there is still met
  // in this frame, as its end has not come yet.
  EXPECT_THAT(Take(log), ElementsAre("frame.Update", "seq.nextFrame", "frame.LateUpdate", "seq.endOfFrame"));
  runtime.Tick(0.f);
  // This wait began at the end of the previous frame, so it skips that moment and resumes a whole
  // frame later.
  EXPECT_THAT(Take(log), ElementsAre("frame.Update", "frame.LateUpdate", "seq.endOfNextFrame"));
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("frame.Update", "seq.nextFrameAgain", "frame.LateUpdate"));
}

// A wait of seconds started during the frame update of frame 1 resumes in the first frame whose game
// time reaches the start time plus the wait, and never in frame 1 itself.
struct SecondsCase {
  float frameTime;
  float seconds;
  float timeScale;
  // Counted from 1 for the first Tick, in which the wait also starts.
  int resumeFrame;
};
void PrintTo(const SecondsCase& c, std::ostream* os) {
  *os << c.seconds << " s at " << c.frameTime << " s frames, time scale " << c.timeScale;
}

class WaitSecondsTiming : public SequenceTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTiming, ResumesInTheFirstFrameThatReachesTheTarget) {
  const SecondsCase& c = GetParam();
  runtime.time().SetTimeScale(c.timeScale);
  bool started = false;
  host.onUpdate = [&](Recorder& self) {
    if (!std::exchange(started, true)) self.StartSequence(WaitThenNote(runtime, log, c.seconds));
  };
  // Two frames more than needed are run, so a sequence that resumed a second time would add an
  // entry and fail the exact match.
  testsupport::Frames(runtime, c.resumeFrame + 2, c.frameTime);
  EXPECT_THAT(log, ElementsAre("resumed@" + std::to_string(c.resumeFrame)));
}

// With 0.25 s frames, a wait of 0.5 s takes two more frames after frame 1 and resumes in frame 3,
// while 0.6 s takes three and resumes in frame 4. At half time scale each frame adds 0.125 s, so
// 0.5 s takes four and resumes in frame 5. The 0.1 s cases guard against rounding: three times
// 0.1f is slightly less than 0.3f, yet the wait must not slip to a fifth frame.
INSTANTIATE_TEST_SUITE_P(Sequence, WaitSecondsTiming,
                         ::testing::Values(SecondsCase{0.25f, 0.5f, 1.f, 3}, SecondsCase{0.25f, 0.6f, 1.f, 4},
                                           SecondsCase{0.25f, 0.f, 1.f, 2}, SecondsCase{1.f, 0.25f, 1.f, 2},
                                           SecondsCase{0.1f, 0.3f, 1.f, 4}, SecondsCase{0.1f, 1.2f, 1.f, 13},
                                           SecondsCase{1.f / 60.f, 0.5f, 1.f, 31},
                                           SecondsCase{1.f / 60.f, 2.f, 1.f, 121},
                                           SecondsCase{0.25f, 0.5f, 0.5f, 5}),
                         [](const auto& info) {
                           const SecondsCase& c = info.param;
                           // Test names cannot contain a decimal point, so times are written in
                           // whole microseconds; adding 0.5 rounds instead of cutting off. The
                           // first case becomes Frames250000usWait500000usScale100pct, and a frame
                           // of 1/60 s gives 16667.
                           auto us = [](float s) { return std::to_string(static_cast<int>(s * 1e6f + 0.5f)); };
                           return "Frames" + us(c.frameTime) + "usWait" + us(c.seconds) + "usScale" +
                                  std::to_string(static_cast<int>(c.timeScale * 100.f)) + "pct";
                         });

TEST_F(SequenceTest, NextPhysicsStepResumesAfterEachStep) {
  Recorder& body = owner.AddComponent<Recorder>(log, "body");
  runtime.Tick(0.f);
  Take(log);
  body.StartSequence(EveryPhysicsStep(runtime, log));

  runtime.Tick(0.05f);  // two steps
  // The sequence resumes once per step and before the next step begins, not once after both of
  // them.
  EXPECT_THAT(Take(log), ElementsAre("body.FixedUpdate", "seq.step1", "body.FixedUpdate", "seq.step2", "body.Update",
                                     "body.LateUpdate"));
  runtime.Tick(0.f);  // no step
  EXPECT_THAT(Take(log), ElementsAre("body.Update", "body.LateUpdate"));
  // Two steps in 0.05 s means that a step is longer than 0.0166 s, so 0.015 s could not fill one
  // without the remainder carried over from the earlier frame.
  runtime.Tick(0.015f);  // with what was left over, one more
  EXPECT_THAT(Take(log), ElementsAre("body.FixedUpdate", "seq.step3", "body.Update", "body.LateUpdate"));
}

TEST_F(SequenceTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool ready = false;
  int checks = 0;
  host.StartSequence(UntilReady(runtime, log, ready, checks));
  EXPECT_THAT(Take(log), ElementsAre("waiting"));
  testsupport::Frames(runtime, 3, 0.f);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(checks, 4) << "once on starting to wait, then once a frame";

  // The flag is set during the fourth frame's update and the sequence resumes in that same frame,
  // so the condition has to be asked after Update.
  host.onUpdate = [&](Recorder&) { ready = true; };
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("ready@4"));
}

TEST_F(SequenceTest, WaitUntilAConditionThatAlreadyHoldsDoesNotWait) {
  const bool ready = true;
  int checks = 0;
  host.StartSequence(UntilReady(runtime, log, ready, checks));
  // Frame 0 means that no Tick has run: the whole sequence finished inside StartSequence.
  EXPECT_THAT(log, ElementsAre("waiting", "ready@0"));
}

TEST_F(SequenceTest, ASequenceStoppedWhileItWaitsOnAConditionLetsGoOfTheConditionOnce) {
  auto crop = std::make_shared<int>(7);
  SequenceHandle handle = host.StartSequence(UntilNever(crop));
  runtime.Tick(0.f);
  EXPECT_EQ(crop.use_count(), 2) << "the waiting condition holds its share";
  handle.Stop();
  EXPECT_EQ(crop.use_count(), 1);
  // A second release of the condition, by a leftover entry among the waiting ones, would show up
  // in this further frame.
  runtime.Tick(0.f);
  EXPECT_EQ(crop.use_count(), 1);
}

TEST_F(SequenceTest, AwaitedSequenceRunsInsideTheCaller) {
  SequenceHandle handle = host.StartSequence(Outer(log, alive));
  EXPECT_THAT(Take(log), ElementsAre("outer.begin", "inner.begin"));
  EXPECT_EQ(alive, 2);

  runtime.Tick(0.f);
  // One frame carries the inner sequence to its end, returns to the outer one and passes through
  // Instant, because neither returning from an awaited sequence nor awaiting one that never
  // suspends costs a frame.
  EXPECT_THAT(Take(log), ElementsAre("inner.end", "outer.afterInner", "instant", "outer.afterInstant"));
  EXPECT_EQ(alive, 1) << "the inner sequence's locals go when it ends";

  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("outer.end"));
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(handle.Running());
}

TEST_F(SequenceTest, StoppingInsideAnAwaitedSequenceDestroysBothWithTheirLocals) {
  SequenceHandle handle = host.StartSequence(Outer(log, alive));
  ASSERT_EQ(alive, 2);
  // The handle stands for the outer sequence, although the inner one is what is waiting; ending
  // the outer has to take the inner along.
  host.StopSequence(handle);
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(handle.Running());
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("outer.begin", "inner.begin"));
}

TEST_F(SequenceTest, ExceptionFromAnAwaitedSequenceReachesTheCaller) {
  host.StartSequence(CatchingInner(log));
  // The exception is thrown during this frame but caught by the awaiting sequence, so it does not
  // come out of Tick.
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("the crop failed"));
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("carried on"));
}

TEST_F(SequenceTest, HandleStopsItsSequenceAndDestroysItsLocals) {
  SequenceHandle stopped = host.StartSequence(Forever(log, alive));
  // Writes to the other log, so that the entries checked below come from the stopped sequence
  // alone.
  SequenceHandle other = host.StartSequence(Forever(others, alive));
  runtime.Tick(0.f);
  ASSERT_EQ(alive, 2);

  stopped.Stop();
  EXPECT_EQ(alive, 1);
  EXPECT_FALSE(stopped.Running());
  EXPECT_TRUE(other.Running());
  stopped.Stop();  // stopping again is harmless

  runtime.Tick(0.f);
  EXPECT_THAT(log, ElementsAre("tick"));
  host.StopAllSequences();
  EXPECT_EQ(alive, 0);
}

// What happens to a running sequence when its owner changes.
struct OwnerChangeCase {
  const char* change;
  bool stopsAtOnce;
  bool stopsAtEndOfFrame;
};
void PrintTo(const OwnerChangeCase& c, std::ostream* os) { *os << c.change; }

class OwnerChange : public SequenceTest, public ::testing::WithParamInterface<OwnerChangeCase> {};

TEST_P(OwnerChange, EndsSequencesOnlyWhenTheObjectGoesInactiveOrIsDestroyed) {
  const OwnerChangeCase& c = GetParam();
  Object& parent = runtime.CreateObject("parent");
  owner.SetParent(&parent);
  host.StartSequence(Forever(log, alive));
  runtime.Tick(0.f);
  Take(log);

  // Held as a string so that the comparisons below compare text and not pointers.
  const std::string change = c.change;
  bool changed = false;
  // The change is made during Update, before the point in the frame where NextFrame waits resume.
  // That is what separates the two kinds of ending: stopped at once leaves no entry for this
  // frame, while ending with the frame leaves one.
  host.onUpdate = [&](Recorder& self) {
    if (std::exchange(changed, true)) return;
    if (change == "parent switched off") parent.SetActive(false);
    if (change == "object switched off") owner.SetActive(false);
    if (change == "component disabled") self.SetEnabled(false);
    if (change == "object destroyed") runtime.Destroy(owner);
    if (change == "parent destroyed") runtime.Destroy(parent);
    if (change == "component destroyed") runtime.Destroy(self);
    EXPECT_EQ(alive, c.stopsAtOnce ? 0 : 1) << change;
  };
  runtime.Tick(0.f);
  EXPECT_EQ(Take(log).size(), c.stopsAtOnce ? 0u : 1u) << "resumes in the frame of the change";
  EXPECT_EQ(alive, c.stopsAtOnce || c.stopsAtEndOfFrame ? 0 : 1);

  // Switching the object on again gives a sequence that was merely paused the chance to resume,
  // which the empty log below rules out.
  if (change == "parent switched off") parent.SetActive(true);
  if (change == "object switched off") owner.SetActive(true);
  testsupport::Frames(runtime, 2, 0.f);
  // A surviving sequence, as with the disabled component, adds one entry in each of the two
  // frames.
  EXPECT_EQ(log.size(), c.stopsAtOnce || c.stopsAtEndOfFrame ? 0u : 2u)
      << "a stopped sequence does not come back with its object";
}

INSTANTIATE_TEST_SUITE_P(Sequence, OwnerChange,
                         ::testing::Values(OwnerChangeCase{"parent switched off", true, false},
                                           OwnerChangeCase{"object switched off", true, false},
                                           OwnerChangeCase{"component disabled", false, false},
                                           OwnerChangeCase{"object destroyed", false, true},
                                           OwnerChangeCase{"parent destroyed", false, true},
                                           OwnerChangeCase{"component destroyed", false, true}),
                         [](const auto& info) {
                           std::string name = info.param.change;
                           // Spaces are not allowed in test names, so "parent switched off"
                           // becomes parentswitchedoff.
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(SequenceTest, SequenceThatSwitchesItsOwnObjectOffStopsAtItsNextWait) {
  // The argument 1 makes the switch happen when the sequence is resumed inside a frame; the next
  // test passes 0, so that it happens while StartSequence is still running.
  host.StartSequence(SwitchOwnerOff(owner, log, alive, 1));
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("ran on to its next wait"));
  EXPECT_EQ(alive, 0);

  owner.SetActive(true);
  testsupport::Frames(runtime, 2, 0.f);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(runtime.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, SequenceThatSwitchesItsOwnObjectOffBeforeItsFirstWaitGivesAnEmptyHandle) {
  SequenceHandle handle = host.StartSequence(SwitchOwnerOff(owner, log, alive, 0));
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(alive, 0);
  EXPECT_THAT(log, ElementsAre("ran on to its next wait"));
}

TEST_F(SequenceTest, SequenceCannotStartOnAnInactiveObject) {
  owner.SetActive(false);
  SequenceHandle handle = host.StartSequence(Forever(log, alive));
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(alive, 0);
  // Switching the object on afterwards checks that the refused start was dropped and not kept for
  // later.
  owner.SetActive(true);
  runtime.Tick(0.f);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SequenceTest, ExceptionInASequencePropagatesOutOfTheFrame) {
  // The failing sequence is started first on purpose: the tick logged by the second one shows that
  // the exception leaves the frame only after the rest of the phase has run.
  host.StartSequence(Failing(1));
  host.StartSequence(Forever(log, alive));
  EXPECT_THROW(runtime.Tick(0.f), std::runtime_error);
  EXPECT_THAT(Take(log), ElementsAre("tick")) << "the other sequences of that phase still ran";
  // The sequence that threw is no longer counted, which is why the next Tick runs without throwing
  // again.
  EXPECT_EQ(runtime.sequences().RunningCount(), 1u);

  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("tick"));
  EXPECT_THROW(host.StartSequence(Failing(0)), std::runtime_error) << "also when it throws before its first wait";
}

TEST_F(SequenceTest, ExceptionFromAWaitConditionPropagatesAndEndsOnlyThatSequence) {
  // Starting already asks the condition once, which returns false; the Tick below asks the second
  // time and gets the exception.
  host.StartSequence(UntilBrokenSensor(alive));
  host.StartSequence(Forever(log, alive));
  ASSERT_EQ(alive, 2);
  EXPECT_THROW(runtime.Tick(0.f), std::runtime_error);
  EXPECT_THAT(Take(log), ElementsAre("tick")) << "the other sequences of that phase still ran";
  EXPECT_EQ(alive, 1);

  EXPECT_NO_THROW(runtime.Tick(0.f));
  EXPECT_THAT(Take(log), ElementsAre("tick")) << "and keep running";
}

}  // namespace
}  // namespace engine
