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

// A plain disable call is declared by the class that defines it; a subclass that overrides it
// (whether others can reach the override or not) is back to the ordinary call.
namespace plain {
class Hand : public Component {
 public:
  int handedBack = 0;
  bool timedWorkAtHandBack = true;

 protected:
  void OnDisable() override {
    ++handedBack;
    timedWorkAtHandBack = IsInvoking();
  }
  using PlainDisable = Hand;
  template <class T>
  friend constexpr std::uint8_t engine::HooksOf();
};
class KeepsIt : public Hand {};
class OverridesOpenly : public Hand {
 public:
  void OnDisable() override {}
};
class OverridesQuietly : public Hand {
 protected:
  void OnDisable() override {}
};
static_assert(HooksOf<Hand>() & kHookPlainDisable);
static_assert(HooksOf<KeepsIt>() & kHookPlainDisable);
static_assert(!(HooksOf<OverridesOpenly>() & kHookPlainDisable) && (HooksOf<OverridesOpenly>() & kHookOnDisable));
static_assert(!(HooksOf<OverridesQuietly>() & kHookPlainDisable) && (HooksOf<OverridesQuietly>() & kHookOnDisable));
static_assert(!(HooksOf<Recorder>() & kHookPlainDisable));
}  // namespace plain

// The leaf's own switch makes a plain call last: its timed work has already stopped when the call
// comes, and stays stopped. The call comes once per switch off, the first (which finds the leaf)
// included, and not for a switch that changes nothing.
TEST(LeafSwitchPlainDisable, StopsTheTimedWorkThenMakesTheCallOncePerSwitch) {
  Runtime runtime;
  Object& leaf = runtime.CreateObject("arrow");
  auto& hand = leaf.AddComponent<plain::Hand>();
  int fired = 0;
  for (int round = 0; round < 3; ++round) {
    leaf.SetActive(true);
    hand.Invoke("land", 0.1f, [&] { ++fired; });
    leaf.SetActive(false);
    leaf.SetActive(false);
    EXPECT_EQ(hand.handedBack, round + 1);
    EXPECT_FALSE(hand.timedWorkAtHandBack);
    EXPECT_FALSE(hand.IsInvoking());
  }
  for (int frame = 0; frame < 12; ++frame) runtime.Tick(1.f / 60.f);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace engine
