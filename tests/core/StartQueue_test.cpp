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

}  // namespace
}  // namespace engine
