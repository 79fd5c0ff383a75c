// Object, component and runtime: creation, enable and disable, start, the frame calls and their
// order, scene activation, deferred destruction, batches, physics steps and application notices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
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
using testsupport::Take;

// Exactly one physics step per frame.
constexpr float kStepFrame = Time::kFixedDeltaTime;

class LifecycleTest : public ::testing::Test {
 protected:
  Object& Create(std::string name, Object* parent = nullptr) { return runtime.CreateObject(std::move(name), parent); }
  // The label goes in front of each noted call, as in "r.Awake". A lower order runs earlier.
  Recorder& Add(Object& object, std::string label, int order = 0) {
    return object.AddComponent<Recorder>(log, std::move(label), order);
  }

  // Both outlive the runtime, which logs disable and destroy calls as it goes.
  CallLog log;
  CallLog others;  // for helpers whose calls the test does not look at
  Runtime runtime;
};

TEST_F(LifecycleTest, CreationRunsOnceWhenTheObjectIsFirstActiveEvenIfTheComponentIsDisabled) {
  Object& parent = Create("parent");
  // Switched off before the child exists, so the child has never been active in the hierarchy when
  // its component is added.
  parent.SetActive(false);
  Object& child = Create("child", &parent);
  Recorder& r = Add(child, "r");
  r.SetEnabled(false);
  EXPECT_THAT(log, IsEmpty()) << "an object that was never active creates nothing";

  parent.SetActive(true);
  // Creation depends on the object being active, while OnEnable also needs the component's own
  // flag, so only Awake comes here.
  EXPECT_THAT(Take(log), ElementsAre("r.Awake"));

  parent.SetActive(false);
  parent.SetActive(true);
  // A second switch on makes no second Awake, and the disabled component hears nothing of either
  // switch.
  EXPECT_THAT(log, IsEmpty());

  r.SetEnabled(true);
  EXPECT_THAT(Take(log), ElementsAre("r.OnEnable"));
  EXPECT_TRUE(r.awoken());
}

TEST_F(LifecycleTest, ComponentAddedToAnActiveObjectIsCreatedAndEnabledAtOnceAndStartsNextFrame) {
  Object& o = Create("o");
  Recorder& r = Add(o, "r");
  // Both calls come from inside the add, before any frame has run. Start is left for the next
  // frame.
  EXPECT_THAT(Take(log), ElementsAre("r.Awake", "r.OnEnable"));
  EXPECT_TRUE(r.isActiveAndEnabled());
  EXPECT_FALSE(r.started());

  runtime.Tick(kStepFrame);
  // Start comes ahead of the physics step, so a new component misses no call of its first frame.
  EXPECT_THAT(Take(log), ElementsAre("r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));

  // Switching off and on between frames makes both calls at once, and the component goes on in the
  // next frame without a second Start.
  r.SetEnabled(false);
  r.SetEnabled(true);
  runtime.Tick(kStepFrame);
  EXPECT_THAT(Take(log), ElementsAre("r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"))
      << "Start runs once in a component's life";
}

TEST_F(LifecycleTest, ComponentBuiltDisabledAndAttachedToAnActiveObjectIsCreatedButNotEnabled) {
  Object& o = Create("o");
  auto built = std::make_unique<Recorder>(log, "r");
  // The flag is cleared while the component belongs to no object. Adding it first and disabling it
  // afterwards would have noted an OnEnable and an OnDisable.
  built->SetEnabled(false);
  Component& r = o.Attach(std::move(built));

  EXPECT_THAT(Take(log), ElementsAre("r.Awake"));
  EXPECT_FALSE(r.isActiveAndEnabled());
  runtime.Tick(kStepFrame);
  // Start waits as well: a component that is not enabled gets nothing from a frame.
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(LifecycleTest, EnableAndDisableFollowActiveInHierarchyAndEnabled) {
  Object& parent = Create("parent");
  Object& child = Create("child", &parent);
  Recorder& r = Add(child, "r");
  Take(log);

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> calls;
    bool activeAndEnabled;
  };
  // Each step goes on from the state the last one left. Calls come only when the combined state
  // flips: "parent on" is silent while the component is off, and "parent off" is silent while the
  // child is off already.
  const std::vector<Step> steps = {
      {"parent off", [&] { parent.SetActive(false); }, {"r.OnDisable"}, false},
      {"component off", [&] { r.SetEnabled(false); }, {}, false},
      {"parent on", [&] { parent.SetActive(true); }, {}, false},
      {"component on", [&] { r.SetEnabled(true); }, {"r.OnEnable"}, true},
      {"child off", [&] { child.SetActive(false); }, {"r.OnDisable"}, false},
      {"parent off", [&] { parent.SetActive(false); }, {}, false},
      {"child on", [&] { child.SetActive(true); }, {}, false},
      {"parent on", [&] { parent.SetActive(true); }, {"r.OnEnable"}, true},
      {"moved under an inactive object", [&] {
         // This object is off before the child moves under it, so the OnDisable comes from the
         // move itself.
         Object& off = Create("off");
         off.SetActive(false);
         child.SetParent(&off);
       }, {"r.OnDisable"}, false},
      {"moved back", [&] { child.SetParent(&parent); }, {"r.OnEnable"}, true},
  };
  for (const Step& step : steps) {
    step.act();
    // Taking the log also empties it, so each step is compared with its own calls only.
    EXPECT_EQ(Take(log), step.calls) << step.what;
    EXPECT_EQ(r.isActiveAndEnabled(), step.activeAndEnabled) << step.what;
  }
}

// Where a disabled component is switched on during a frame, and what it receives in that frame and
// the next: it starts at the next start point (before physics, after each physics step, before the
// frame update), and receives no frame call before it has started.
struct EnabledMidFrameCase {
  const char* during;
  std::vector<std::string> firstFrame;
  std::vector<std::string> secondFrame;
};
void PrintTo(const EnabledMidFrameCase& c, std::ostream* os) { *os << "enabled during " << c.during; }

class EnabledMidFrame : public LifecycleTest, public ::testing::WithParamInterface<EnabledMidFrameCase> {};

TEST_P(EnabledMidFrame, StartsAtTheNextStartPoint) {
  const EnabledMidFrameCase& c = GetParam();
  // Order -1 puts the trigger ahead of "late" in each kind of frame call, so "late" is switched on
  // before its own turn would have come. The trigger's calls go to the other log.
  Recorder& trigger = Create("a").AddComponent<Recorder>(others, "trigger", -1);
  Object& b = Create("b");
  Recorder& late = Add(b, "late");
  late.SetEnabled(false);
  // This frame lets the trigger start, and the empty log after it makes the next frame the first
  // one compared.
  runtime.Tick(kStepFrame);
  Take(log);

  const std::string during = c.during;
  auto enable = [&](Recorder&) {
    // The trigger runs this in later frames too, and the check leaves an enabled component alone.
    if (!late.enabled()) late.SetEnabled(true);
  };
  if (during == "FixedUpdate") trigger.onFixedUpdate = enable;
  if (during == "Update") trigger.onUpdate = enable;
  if (during == "LateUpdate") trigger.onLateUpdate = enable;

  runtime.Tick(kStepFrame);
  EXPECT_EQ(Take(log), c.firstFrame);
  runtime.Tick(kStepFrame);
  EXPECT_EQ(Take(log), c.secondFrame);
}

// Enabled in FixedUpdate, it misses that step but starts right after it, in time for Update.
// Enabled in Update or LateUpdate, it finds no start point left in the frame and gets its first
// frame call in the next one, after Start.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, EnabledMidFrame,
    ::testing::Values(
        EnabledMidFrameCase{"FixedUpdate",
                            {"late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"},
                            {"late.FixedUpdate", "late.Update", "late.LateUpdate"}},
        EnabledMidFrameCase{"Update",
                            {"late.OnEnable"},
                            {"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}},
        EnabledMidFrameCase{"LateUpdate",
                            {"late.OnEnable"},
                            {"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.during); });

TEST_F(LifecycleTest, FrameCallsReachOnlyStartedEnabledComponentsOfActiveObjects) {
  Object& o = Create("o");
  Recorder& live = Add(o, "live");
  // Added enabled and then switched off, so it is created but must get no frame calls.
  Add(o, "disabled").SetEnabled(false);
  Object& switchedOff = Create("switchedOff");
  Add(switchedOff, "inactive");
  // Switched off after its component was created, while "neverOn" below is off before its
  // component is added. That is why only "inactive" shows up among the Awake calls.
  switchedOff.SetActive(false);
  Object& neverOn = Create("neverOn");
  neverOn.SetActive(false);
  Add(neverOn, "neverCreated");
  bool added = false;
  live.onUpdate = [&](Recorder&) {
    // Adds one component, in the first update only. It is created on the spot but starts in the
    // next frame, so it is missing from this frame's Update and LateUpdate.
    if (!std::exchange(added, true)) Add(o, "addedThisFrame");
  };

  runtime.Tick(kStepFrame);
  EXPECT_THAT(Calls(log, "FixedUpdate"), ElementsAre("live"));
  EXPECT_THAT(Calls(log, "Update"), ElementsAre("live"));
  EXPECT_THAT(Calls(log, "LateUpdate"), ElementsAre("live"));
  EXPECT_THAT(Calls(log, "Awake"), ElementsAre("live", "disabled", "inactive", "addedThisFrame"));

  Take(log);
  runtime.Tick(kStepFrame);
  EXPECT_THAT(Calls(log, "Start"), ElementsAre("addedThisFrame"));
  EXPECT_THAT(Calls(log, "Update"), ElementsAre("live", "addedThisFrame"));
}

TEST_F(LifecycleTest, FrameCallsRunInExecutionOrderThenCreationOrder) {
  Object& first = Create("first");
  Object& second = Create("second");
  Add(first, "a", 5);
  Add(second, "b", -10);
  Add(first, "c", 0);
  Add(second, "d", 5);
  Add(first, "e", -10);
  runtime.Tick(kStepFrame);
  // Equal orders go by creation: "b" before "e" at -10 and "a" before "d" at 5, whichever object
  // they sit on.
  for (const char* hook : {"FixedUpdate", "Update", "LateUpdate"})
    EXPECT_THAT(Calls(log, hook), ElementsAre("b", "e", "c", "a", "d")) << hook;

  // One created later comes first when its order is lowest, and last among equals.
  Add(second, "f", -20);
  Add(first, "g", 0);
  // The new components start in this frame. The one after it is compared, with the log emptied in
  // between.
  runtime.Tick(kStepFrame);
  Take(log);
  runtime.Tick(kStepFrame);
  for (const char* hook : {"FixedUpdate", "Update", "LateUpdate"})
    EXPECT_THAT(Calls(log, hook), ElementsAre("f", "b", "e", "c", "g", "a", "d")) << hook;
}

TEST_F(LifecycleTest, SceneActivationCreatesInExecutionOrderWithTiesInSceneOrder) {
  std::unique_ptr<Scene> scene = runtime.NewScene("Farm", 1);
  Object& a = scene->CreateObject("a");
  Object& c = scene->CreateObject("c");
  // Scene order goes down through children before the next root: a, b, c.
  Object& b = scene->CreateObject("b", &a);  // after c in creation, before it in the scene
  Object& hidden = scene->CreateObject("hidden");
  hidden.SetActive(false);
  c.AddComponent<Recorder>(log, "c", -1);
  b.AddComponent<Recorder>(log, "b", -1);
  a.AddComponent<Recorder>(log, "a", 0);
  c.AddComponent<Recorder>(log, "cOff", 0).SetEnabled(false);
  // The lowest order of all, but its object is off, so it must not be created.
  hidden.AddComponent<Recorder>(log, "hidden", -5);
  EXPECT_THAT(log, IsEmpty()) << "a scene being built runs no lifecycle calls";

  runtime.ActivateScene(std::move(scene));
  // "b" and "c" tie at -1 and follow scene order although "c" was added first. Each component gets
  // its Awake and OnEnable together before the next one is created, and the disabled one gets
  // Awake alone.
  EXPECT_THAT(Take(log), ElementsAre("b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Awake", "a.OnEnable",
                                     "cOff.Awake"));
  EXPECT_EQ(runtime.activeScene().name(), "Farm");

  runtime.Tick(kStepFrame);
  EXPECT_THAT(Calls(log, "Update"), ElementsAre("b", "c", "a"));
}

TEST_F(LifecycleTest, SceneActivationDisablesThenDestroysThePreviousSceneAndKeepsMarkedObjects) {
  Object& x = Create("x");
  Add(x, "x");
  Object& y = Create("y");
  Add(y, "y");
  Add(Create("yChild", &y), "yChild");
  Object& kept = Create("kept");
  Add(kept, "kept");
  Add(Create("keptChild", &kept), "keptChild");
  // Only the parent is marked, and its child stays with it.
  kept.KeepAcrossLoads();
  const Ref<Object> xRef = x, yRef = y;
  runtime.Tick(kStepFrame);
  Take(log);

  std::unique_ptr<Scene> next = runtime.NewScene("Orchard", 2);
  next->CreateObject("n").AddComponent<Recorder>(log, "n");
  runtime.ActivateScene(std::move(next));

  // All of the old scene is disabled before any of it is destroyed, and both come before the new
  // scene is created. The kept objects see none of it.
  EXPECT_THAT(Take(log), ElementsAre("x.OnDisable", "y.OnDisable", "yChild.OnDisable",  //
                                     "x.OnDestroy", "y.OnDestroy", "yChild.OnDestroy",  //
                                     "n.Awake", "n.OnEnable"));
  EXPECT_FALSE(xRef);
  EXPECT_FALSE(yRef);
  EXPECT_EQ(runtime.FindObject("kept"), &kept);
  EXPECT_EQ(runtime.FindObject("x"), nullptr);

  runtime.Tick(kStepFrame);
  // The kept objects were created earlier and run ahead of the new scene's at equal order.
  EXPECT_THAT(Calls(log, "Update"), ElementsAre("kept", "keptChild", "n"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  // Runs ahead of "r", so the destruction is already queued when the updates of "r" and "child"
  // are due.
  Recorder& killer = Create("killer").AddComponent<Recorder>(others, "killer", -1);
  Object& o = Create("o");
  Recorder& r = Add(o, "r");
  Add(Create("child", &o), "child");
  Object& sleeper = Create("sleeper", &o);
  sleeper.SetActive(false);
  Add(sleeper, "sleeper");  // never created: no disable or destroy either
  runtime.Tick(kStepFrame);
  Take(log);

  const Ref<Object> oRef = o;
  const Ref<Recorder> rRef = r;
  bool aliveDuringDestroy = false;
  // The reference must still hold during the destroy call: the component is given up only
  // afterwards.
  r.onDestroy = [&](Recorder&) { aliveDuringDestroy = static_cast<bool>(rRef); };
  killer.onUpdate = [&](Recorder&) {
    if (oRef) runtime.Destroy(*oRef);
  };

  runtime.Tick(kStepFrame);
  // A queued object finishes its frame, LateUpdate included. Then the whole tree is disabled
  // before any of it is destroyed, parents ahead of children.
  EXPECT_THAT(Take(log), ElementsAre("r.FixedUpdate", "child.FixedUpdate", "r.Update", "child.Update",
                                     "r.LateUpdate", "child.LateUpdate",  //
                                     "r.OnDisable", "child.OnDisable", "r.OnDestroy", "child.OnDestroy"));
  EXPECT_TRUE(aliveDuringDestroy);
  EXPECT_FALSE(oRef);
  EXPECT_FALSE(rRef);
  EXPECT_EQ(runtime.FindObject("child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObjectRunning) {
  Object& o = Create("o");
  Recorder& doomed = Add(o, "doomed");
  Add(o, "stays");
  runtime.Tick(kStepFrame);
  Take(log);

  runtime.Destroy(doomed);
  EXPECT_EQ(o.GetComponent<Recorder>()->label(), "stays") << "a queued component is no longer found";
  // A frame of zero length runs no physics step, so no FixedUpdate is noted, but the end of the
  // frame still carries out the destruction.
  runtime.Tick(0.f);
  // Being queued hides the component from lookups at once but does not stop its calls for this
  // frame.
  EXPECT_THAT(Take(log), ElementsAre("doomed.Update", "stays.Update", "doomed.LateUpdate", "stays.LateUpdate",
                                     "doomed.OnDisable", "doomed.OnDestroy"));
  runtime.Tick(0.f);
  EXPECT_THAT(Take(log), ElementsAre("stays.Update", "stays.LateUpdate"));
  EXPECT_EQ(o.components().size(), 1u);
}

// A component added to an object whose destruction is under way (here from the destroy call of
// its other component) is never created: it goes with the object instead of being left behind in
// the frame lists once the object's memory is given back.
TEST_F(LifecycleTest, AComponentAddedToAnObjectBeingDestroyedIsNeverCreated) {
  Object& o = Create("o");
  Recorder& r = Add(o, "r");
  runtime.Tick(kStepFrame);
  Take(log);
  r.onDestroy = [&](Recorder& self) { Add(self.object(), "late"); };

  runtime.Destroy(o);
  runtime.Tick(kStepFrame);
  // The Awake of "r" was taken out of the log above, so any entry here would come from "late".
  EXPECT_THAT(Calls(log, "Awake"), IsEmpty());
  runtime.Tick(kStepFrame);
  runtime.Tick(kStepFrame);
  // The single Update is from the frame that destroyed the object. The two frames after it add
  // nothing.
  EXPECT_THAT(Calls(Take(log), "Update"), ElementsAre("r"));
}

// A child made under an object while that object is being destroyed (here by its own destroy call)
// goes with it, at once and through the same calls, and with its own child too.
TEST_F(LifecycleTest, AChildMadeUnderAnObjectBeingDestroyedGoesWithIt) {
  Object& o = Create("o");
  Recorder& r = Add(o, "r");
  runtime.Tick(kStepFrame);
  r.onDestroy = [&](Recorder& self) {
    Object& spark = Create("spark", &self.object());
    // Goes one level deeper: the destroy call of "spark" makes "ember" under itself while "spark"
    // is being destroyed.
    Add(spark, "spark").onDestroy = [&](Recorder& s) { Add(Create("ember", &s.object()), "ember"); };
  };
  Take(log);

  runtime.Destroy(o);
  runtime.Tick(kStepFrame);
  // The newcomers get a full set of closing calls, one each, after those of the object that made
  // them.
  EXPECT_THAT(Calls(log, "OnDisable"), ElementsAre("r", "spark", "ember"));
  EXPECT_THAT(Calls(Take(log), "OnDestroy"), ElementsAre("r", "spark", "ember"));
  // The late children must not be left behind in the scene.
  EXPECT_EQ(runtime.activeScene().objectCount(), 0u);
  runtime.Tick(kStepFrame);
  EXPECT_THAT(log, IsEmpty());
}

// A scene that is not live (being built, or holding templates) runs nothing. A live object moved
// into one stops as if switched off, comes back when that scene goes live, and leaves the frame
// lists when the scene is dropped without ever going live.
TEST_F(LifecycleTest, AnObjectMovedIntoASceneThatIsNotLiveStopsUntilTheSceneGoesLive) {
  Object& o = Create("o");
  Add(o, "r");
  runtime.Tick(kStepFrame);
  Take(log);

  std::unique_ptr<Scene> next = runtime.NewScene("Orchard", 2);
  // The holder belongs to the scene being built, so the move takes the object out of the live
  // scene. It therefore does not go with the old scene when the new one is activated below.
  o.SetParent(&next->CreateObject("holder"), false);
  EXPECT_THAT(Take(log), ElementsAre("r.OnDisable"));
  runtime.Tick(kStepFrame);
  EXPECT_THAT(log, IsEmpty());

  runtime.ActivateScene(std::move(next));
  // Only OnEnable: it was created in its old scene and is not created again.
  EXPECT_THAT(Take(log), ElementsAre("r.OnEnable"));
  runtime.Tick(kStepFrame);
  EXPECT_THAT(Calls(Take(log), "Update"), ElementsAre("r"));
}

TEST_F(LifecycleTest, AnObjectBuiltInASceneNotYetLiveStartsWhenMovedUnderALiveObject) {
  std::unique_ptr<Scene> next = runtime.NewScene("Orchard", 2);
  Object& built = next->CreateObject("built");
  Add(built, "r");
  EXPECT_THAT(log, IsEmpty());

  // The new holder is made in the live scene, so the move makes the object active for the first
  // time and creation follows at once.
  built.SetParent(&Create("holder"), false);
  EXPECT_THAT(Take(log), ElementsAre("r.Awake", "r.OnEnable"));
  runtime.Tick(kStepFrame);
  EXPECT_THAT(Calls(Take(log), "Start"), ElementsAre("r"));
}

TEST_F(LifecycleTest, AnObjectMovedIntoASceneDroppedWithoutGoingLiveIsDestroyedWithIt) {
  Object& o = Create("o");
  Add(o, "r");
  Add(Create("stays"), "stays");
  runtime.Tick(kStepFrame);
  Take(log);
  const Ref<Object> oRef = o;

  std::unique_ptr<Scene> next = runtime.NewScene("Orchard", 2);
  o.SetParent(&next->CreateObject("holder"), false);
  // Drops the scene together with the holder and the object under it.
  next.reset();
  // OnDisable came with the move and OnDestroy with the drop, so the object is not disabled a
  // second time.
  EXPECT_THAT(Take(log), ElementsAre("r.OnDisable", "r.OnDestroy"));
  EXPECT_FALSE(oRef);
  runtime.Tick(kStepFrame);
  // Ticking on shows that the frame lists no longer hold the destroyed component.
  EXPECT_THAT(Calls(Take(log), "Update"), ElementsAre("stays"));
}

// The pooling pattern: a pooled copy switches its own flag off in OnDisable, also when it is
// switched off through an ancestor, and is moved under its pool later.
class PooledCopyTest : public LifecycleTest {
 protected:
  void SetUp() override {
    Recorder& recorder = Add(copy, "pooled");
    pooled = recorder;
    Add(copy, "other");
    Add(Create("grandchild", &copy), "grandchild");
    // Switches the object off from within its own disable call, while the switch that caused the
    // call is still under way. `returned` gets one entry per call, so its size shows whether the
    // hook ran twice.
    recorder.onDisable = [this](Recorder& self) {
      self.object().SetActive(false);
      returned.emplace_back(self.object());
    };
    // All three components start here, so a Start noted later would be a second one.
    runtime.Tick(kStepFrame);
    Take(log);
  }
  // The fixture's own members go before the runtime's teardown switches the copy off.
  void TearDown() override {
    // The reference is empty once a test has destroyed the copy, and then there is no hook to
    // clear.
    if (pooled) pooled->onDisable = nullptr;
  }

  Object& pool = Create("pool");
  Object& holder = Create("holder");
  Object& copy = Create("copy", &holder);
  Ref<Recorder> pooled;
  std::vector<Ref<Object>> returned;
};

TEST_F(PooledCopyTest, SwitchingTheParentOffDisablesEachOnceAndTheCopyStaysOff) {
  holder.SetActive(false);
  // Two switches overlap here, the holder's and the copy's own, yet each component is disabled
  // once.
  EXPECT_THAT(Take(log), ElementsAre("pooled.OnDisable", "other.OnDisable", "grandchild.OnDisable"));
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_FALSE(copy.FindChild("grandchild")->activeInHierarchy());
  ASSERT_EQ(returned.size(), 1u);

  holder.SetActive(true);
  EXPECT_THAT(log, IsEmpty()) << "the copy stays off under its old parent";
  EXPECT_FALSE(copy.activeInHierarchy());

  // Moving an object that is off makes no calls, so it can go back under the pool unnoticed.
  copy.SetParent(&pool, false);
  EXPECT_THAT(log, IsEmpty());
  copy.SetActive(true);
  EXPECT_THAT(Take(log), ElementsAre("pooled.OnEnable", "other.OnEnable", "grandchild.OnEnable"));
  runtime.Tick(0.f);
  EXPECT_THAT(Calls(log, "Update"), ElementsAre("pooled", "other", "grandchild"));
  // Coming back from the pool is an enable, not a new life: Start stays silent.
  EXPECT_THAT(Calls(log, "Start"), IsEmpty());
}

TEST_F(PooledCopyTest, DestroyingTheParentDisablesAndDestroysEachOnce) {
  runtime.Destroy(holder);
  runtime.Tick(0.f);
  EXPECT_THAT(Calls(log, "OnDisable"), ElementsAre("pooled", "other", "grandchild"));
  EXPECT_THAT(Calls(log, "OnDestroy"), ElementsAre("pooled", "other", "grandchild"));
  // The hook switches the copy off during the teardown too, and that must not lead to a second
  // disable.
  ASSERT_EQ(returned.size(), 1u);
  EXPECT_FALSE(returned[0]);
  EXPECT_THAT(pool.children(), IsEmpty());
}

TEST_F(LifecycleTest, BatchDefersCreationToItsEndInExecutionOrder) {
  {
    Runtime::Batch batch(runtime);
    Object& a = Create("a");
    Add(a, "late", 10);
    Object& b = Create("b");
    Add(b, "early", -10);
    // Switched off before the batch ends, so it gets Awake alone. Outside a batch the add would
    // already have enabled it.
    Add(b, "off", 0).SetEnabled(false);
    Add(a, "mid", 0);
    {
      Runtime::Batch inner(runtime);
      Add(b, "inner", -5);
    }
    EXPECT_THAT(log, IsEmpty()) << "an inner batch waits for the outer one";
  }
  // The components of both batches are sorted as one group, from -10 to 10. "off" and "mid" tie at
  // 0 and go in the order they were added, although the object of "mid" was created first.
  EXPECT_THAT(log, ElementsAre("early.Awake", "early.OnEnable", "inner.Awake", "inner.OnEnable", "off.Awake",
                               "mid.Awake", "mid.OnEnable", "late.Awake", "late.OnEnable"));
}

// Physics runs in steps of 0.02 s against the accumulated frame time, at most five per frame.
struct StepCase {
  float frameTime;
  int frames;
  int steps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.frames << " frames of " << c.frameTime << " s"; }

class PhysicsSteps : public LifecycleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsSteps, RunFixedStepsAgainstAccumulatedFrameTime) {
  const StepCase& c = GetParam();
  Add(Create("body"), "body");
  testsupport::Frames(runtime, c.frames, c.frameTime);
  EXPECT_EQ(Calls(log, "FixedUpdate").size(), static_cast<std::size_t>(c.steps));
  // The component starts ahead of the first step, so its calls and the runtime's own count must
  // agree.
  EXPECT_EQ(runtime.time().physicsStepCount(), static_cast<std::uint64_t>(c.steps));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, PhysicsSteps,
                         ::testing::Values(StepCase{1.f / 60.f, 1, 0}, StepCase{1.f / 60.f, 6, 5},
                                           StepCase{1.f / 60.f, 600, 500}, StepCase{0.02f, 50, 50},
                                           StepCase{1.f / 30.f, 3, 5}, StepCase{0.05f, 2, 5},
                                           StepCase{0.1f, 1, 5}, StepCase{1.f, 1, 5}, StepCase{0.f, 10, 0}));

TEST_F(LifecycleTest, SixtyHertzFramesRunFiveStepsEverySixFrames) {
  std::vector<int> perFrame;
  for (int frame = 0; frame < 60; ++frame) {
    const auto before = runtime.time().physicsStepCount();
    runtime.Tick(1.f / 60.f);
    perFrame.push_back(static_cast<int>(runtime.time().physicsStepCount() - before));
  }
  for (int block = 0; block < 10; ++block) {
    int steps = 0;
    // Six frames make 0.1 s, which is five steps of 0.02 s. Which frame of a block goes without a
    // step is left open, and only the sum is checked.
    for (int i = 0; i < 6; ++i) steps += perFrame[block * 6 + i];
    EXPECT_EQ(steps, 5) << "frames " << block * 6 << " to " << block * 6 + 5;
  }
}

TEST_F(LifecycleTest, LongFrameRunsFiveStepsAndDropsTheRest) {
  runtime.Tick(1.f);
  EXPECT_EQ(runtime.time().physicsStepCount(), 5u);
  // Five steps used 0.1 s of the long frame. Had the other 0.9 s been kept, this frame would run
  // five more. Its own 0.0167 s is too short for one.
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(runtime.time().physicsStepCount(), 5u) << "the time the long frame could not step is dropped";
}

TEST_F(LifecycleTest, ApplicationNoticesReachCreatedComponentsOfActiveObjects) {
  Object& o = Create("o");
  Add(o, "enabled");
  Add(o, "disabled").SetEnabled(false);
  Object& neverOn = Create("neverOn");
  neverOn.SetActive(false);
  Add(neverOn, "neverCreated");
  Object& switchedOff = Create("switchedOff");
  Add(switchedOff, "switchedOff");
  switchedOff.SetActive(false);
  Object& kept = Create("kept");
  Add(kept, "kept");
  kept.KeepAcrossLoads();
  Take(log);

  // No frame has run yet, so the notices reach components that have not started.
  runtime.SendFocus(false);
  runtime.SendPause(true);
  runtime.SendQuit();
  // A disabled component still gets notices, since only creation and an active object count.
  // "switchedOff" was created but its object is off. The kept object comes first although it was
  // made last.
  EXPECT_THAT(Calls(log, "Focus(false)"), ElementsAre("kept", "enabled", "disabled"));
  EXPECT_THAT(Calls(log, "Pause(true)"), ElementsAre("kept", "enabled", "disabled"));
  EXPECT_THAT(Calls(log, "Quit"), ElementsAre("kept", "enabled", "disabled"));
}

}  // namespace
}  // namespace engine
