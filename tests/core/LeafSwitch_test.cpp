// A leaf with one component switches along a short path once it has switched before; whatever
// changes what the leaf is made of or where it lives sends it back through the full rules.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/LifecycleRecorder.h"

namespace engine {
namespace {

using ::testing::ElementsAreArray;
using testsupport::CallLog;
using testsupport::Recorder;
using testsupport::Take;

struct LeafChange {
  const char* name;
  // Changes the leaf after it has switched once; may create objects in the runtime or in other.
  std::function<void(Runtime& runtime, Object& leaf, Scene& other, CallLog& log)> change;
  // The calls that switching the leaf off and on again makes.
  std::vector<std::string> calls;
};

std::ostream& operator<<(std::ostream& out, const LeafChange& c) { return out << c.name; }

class LeafSwitch : public ::testing::TestWithParam<LeafChange> {
 protected:
  CallLog log;
  Runtime runtime;
  std::unique_ptr<Scene> other = runtime.NewScene("Other", -1);
};

TEST_P(LeafSwitch, ALeafThatHasSwitchedBeforeFollowsTheRulesAfterItChanges) {
  Object& leaf = runtime.CreateObject("leaf");
  leaf.AddComponent<Recorder>(log, "a");
  leaf.SetActive(false);
  leaf.SetActive(true);
  Take(log);

  GetParam().change(runtime, leaf, *other, log);
  Take(log);
  leaf.SetActive(false);
  leaf.SetActive(true);
  EXPECT_THAT(Take(log), ElementsAreArray(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LeafSwitch,
    ::testing::Values(
        LeafChange{"NothingChanged", [](Runtime&, Object&, Scene&, CallLog&) {},
                   {"a.OnDisable", "a.OnEnable"}},
        LeafChange{"AChildJoinedIt",
                   [](Runtime& runtime, Object& leaf, Scene&, CallLog& log) {
                     runtime.CreateObject("child", &leaf).AddComponent<Recorder>(log, "child");
                   },
                   {"a.OnDisable", "child.OnDisable", "a.OnEnable", "child.OnEnable"}},
        LeafChange{"AComponentJoinedIt",
                   [](Runtime&, Object& leaf, Scene&, CallLog& log) { leaf.AddComponent<Recorder>(log, "b"); },
                   {"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"}},
        LeafChange{"ItsComponentWasDestroyed",
                   [](Runtime& runtime, Object& leaf, Scene&, CallLog&) {
                     runtime.Destroy(*leaf.components().front());
                     runtime.Tick(0.f);
                   },
                   {}},
        LeafChange{"ItMovedUnderAnObjectOfASceneNotYetLive",
                   [](Runtime&, Object& leaf, Scene& other, CallLog&) {
                     leaf.SetParent(&other.CreateObject("holder"), false);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
