// Components that go while they wait for their Start: they never start, and the others waiting
// with them still start, in the order they were enabled.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/LifecycleRecorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::CallLog;
using testsupport::Calls;
using testsupport::Recorder;

struct Case {
  const char* name;
  // Makes the waiting component's object "gone" go, from outside a frame or from first's Start.
  std::function<void(Runtime&, Object& gone, Recorder& first)> send;
};

class StartQueueTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartQueueTest, AComponentThatGoesBeforeItsStartNeverStartsAndTheOthersStillDo) {
  CallLog log;
  Runtime runtime;
  Recorder& first = runtime.CreateObject("first").AddComponent<Recorder>(log, "first");
  Object& gone = runtime.CreateObject("gone");
  gone.AddComponent<Recorder>(log, "gone");
  runtime.CreateObject("last").AddComponent<Recorder>(log, "last");

  GetParam().send(runtime, gone, first);
  runtime.Tick(Time::kFixedDeltaTime);
  EXPECT_THAT(Calls(log, "Start"), ElementsAre("first", "last"));
  runtime.Tick(Time::kFixedDeltaTime);
  EXPECT_THAT(Calls(log, "Start"), ElementsAre("first", "last")) << "each starts once";
}

void DestroyFromFirstStart(Runtime& rt, Object& gone, Recorder& first) {
  first.onStart = [&rt, &gone](Recorder&) { rt.DestroyImmediate(gone); };
}

INSTANTIATE_TEST_SUITE_P(Ways, StartQueueTest,
                         ::testing::Values(Case{"DestroyedAtOnceBeforeTheFrame",
                                                [](Runtime& rt, Object& gone, Recorder&) {
                                                  rt.DestroyImmediate(gone);
                                                }},
                                           Case{"DestroyedAtOnceByAnEarlierStart", DestroyFromFirstStart},
                                           Case{"SwitchedOffAndOnThenDestroyedAtOnce",
                                                [](Runtime& rt, Object& gone, Recorder&) {
                                                  gone.SetActive(false);
                                                  gone.SetActive(true);
                                                  rt.DestroyImmediate(gone);
                                                }},
                                           Case{"SwitchedOffAndOnThenDestroyedByAnEarlierStart",
                                                [](Runtime& rt, Object& gone, Recorder& first) {
                                                  gone.SetActive(false);
                                                  gone.SetActive(true);
                                                  DestroyFromFirstStart(rt, gone, first);
                                                }}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Has only a Start, so that no frame list holds it: the start queue is all that knows of it.
class StartOnly : public Component {
 public:
  explicit StartOnly(CallLog& log) : log_(&log) {}

 protected:
  void Start() override { log_->push_back("StartOnly.Start"); }

 private:
  CallLog* log_;
};

// An object moved into a scene that is not live leaves with that scene, without a teardown.
TEST(StartQueue, AWaitingComponentMovedIntoASceneThatIsDroppedNeverStarts) {
  CallLog log;
  Runtime runtime;
  std::unique_ptr<Scene> elsewhere = runtime.NewScene("Elsewhere", -1);
  Object& o = runtime.CreateObject("o");
  StartOnly& waiting = o.AddComponent<StartOnly>(log);
  waiting.SetEnabled(false);
  runtime.Tick(Time::kFixedDeltaTime);
  waiting.SetEnabled(true);
  o.SetParent(&elsewhere->CreateObject("anchor"));
  elsewhere.reset();
  runtime.Tick(Time::kFixedDeltaTime);
  EXPECT_THAT(log, IsEmpty());
}

// A scene that outlives its runtime takes its waiting components with it later without asking the
// runtime, which has gone.
TEST(StartQueue, AWaitingComponentInASceneThatOutlivesTheRuntimeGoesQuietly) {
  CallLog log;
  std::unique_ptr<Scene> kept;
  {
    Runtime runtime;
    kept = runtime.NewScene("Kept", -1);
    Object& o = runtime.CreateObject("o");
    o.AddComponent<StartOnly>(log);
    o.SetParent(&kept->CreateObject("anchor"));
  }
  kept.reset();
  EXPECT_THAT(log, IsEmpty());
}

// Nothing waits for the start of a class with neither Start nor a frame call: it is started from
// its creation, whether it comes with its object switched on or on an object already live. A
// class with either waits for the next start point. static_asserts read the calls a class declares.
class Plain : public Component {};
class EnableOnly : public Component {
 protected:
  void OnEnable() override {}
};
class UpdateOnly : public Component {
 protected:
  void Update() override {}
};
static_assert(!(HooksOf<Plain>() & kHooksAfterStart) && !(HooksOf<EnableOnly>() & kHooksAfterStart));
static_assert(HooksOf<StartOnly>() & kHookStart);
static_assert((HooksOf<UpdateOnly>() & kHooksAfterStart) == kHookUpdate);

// The same class added to an object already live, and to one switched on after.
struct AddedBothWays {
  const char* name;
  bool startedAtOnce;
  Component* added;
  Component* switched;
};

template <class C, class... Args>
AddedBothWays AddBothWays(Runtime& runtime, const char* name, bool startedAtOnce, Args&... args) {
  Object& off = runtime.CreateObject(std::string(name) + "-off");
  off.SetActive(false);
  Component& switched = off.AddComponent<C>(args...);
  off.SetActive(true);
  Component& added = runtime.CreateObject(std::string(name) + "-live").AddComponent<C>(args...);
  return {name, startedAtOnce, &added, &switched};
}

TEST(StartQueue, AClassWithNothingThatWaitsForItsStartIsStartedFromItsCreation) {
  CallLog log;
  Runtime runtime;
  const AddedBothWays made[] = {
      AddBothWays<Plain>(runtime, "Plain", true),
      AddBothWays<EnableOnly>(runtime, "EnableOnly", true),
      AddBothWays<StartOnly>(runtime, "StartOnly", false, log),
      AddBothWays<UpdateOnly>(runtime, "UpdateOnly", false),
  };
  for (const AddedBothWays& m : made) {
    EXPECT_EQ(m.added->started(), m.startedAtOnce) << m.name << " added";
    EXPECT_EQ(m.switched->started(), m.startedAtOnce) << m.name << " switched on";
  }
  runtime.Tick(Time::kFixedDeltaTime);
  for (const AddedBothWays& m : made) EXPECT_TRUE(m.added->started() && m.switched->started()) << m.name;
  EXPECT_THAT(log, ElementsAre("StartOnly.Start", "StartOnly.Start"));
}

}  // namespace
}  // namespace engine
