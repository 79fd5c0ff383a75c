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
  // Makes the waiting component "gone" go, from outside a frame or from first's Start.
  std::function<void(Runtime&, Object& gone, Recorder& first, std::unique_ptr<Scene>& elsewhere)> send;
};

class StartQueueTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartQueueTest, AComponentThatGoesBeforeItsStartNeverStartsAndTheOthersStillDo) {
  CallLog log;
  Runtime runtime;
  std::unique_ptr<Scene> elsewhere = runtime.NewScene("Elsewhere", -1);
  Recorder& first = runtime.CreateObject("first").AddComponent<Recorder>(log, "first");
  Object& gone = runtime.CreateObject("gone");
  gone.AddComponent<Recorder>(log, "gone");
  runtime.CreateObject("last").AddComponent<Recorder>(log, "last");

  GetParam().send(runtime, gone, first, elsewhere);
  runtime.Tick(Time::kFixedDeltaTime);
  EXPECT_THAT(Calls(log, "Start"), ElementsAre("first", "last"));
  runtime.Tick(Time::kFixedDeltaTime);
  EXPECT_THAT(Calls(log, "Start"), ElementsAre("first", "last")) << "each starts once";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StartQueueTest,
    ::testing::Values(Case{"DestroyedAtOnceBeforeTheFrame", [](Runtime& rt, Object& gone, Recorder&,
                                                               std::unique_ptr<Scene>&) { rt.DestroyImmediate(gone); }},
                      Case{"DestroyedAtOnceByAnEarlierStart",
                           [](Runtime& rt, Object& gone, Recorder& first, std::unique_ptr<Scene>&) {
                             first.onStart = [&rt, &gone](Recorder&) { rt.DestroyImmediate(gone); };
                           }},
                      Case{"SwitchedOffAndOnThenDestroyedAtOnce",
                           [](Runtime& rt, Object& gone, Recorder&, std::unique_ptr<Scene>&) {
                             gone.SetActive(false);
                             gone.SetActive(true);
                             rt.DestroyImmediate(gone);
                           }},
                      Case{"MovedIntoASceneThatIsDroppedBeforeTheFrame",
                           [](Runtime&, Object& gone, Recorder&, std::unique_ptr<Scene>& elsewhere) {
                             gone.SetParent(&elsewhere->CreateObject("anchor"));
                             elsewhere.reset();
                           }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A scene that outlives its runtime takes its waiting components with it later without asking the
// runtime, which has gone.
TEST(StartQueue, AWaitingComponentInASceneThatOutlivesTheRuntimeGoesQuietly) {
  CallLog log;
  std::unique_ptr<Scene> kept;
  {
    Runtime runtime;
    kept = runtime.NewScene("Kept", -1);
    Object& o = runtime.CreateObject("o");
    o.AddComponent<Recorder>(log, "r");
    o.SetParent(&kept->CreateObject("anchor"));
  }
  kept.reset();
  EXPECT_THAT(Calls(log, "Start"), IsEmpty());
}

}  // namespace
}  // namespace engine
