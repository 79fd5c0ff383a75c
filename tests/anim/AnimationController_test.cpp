// The animation controller: parameters drive transitions between timed states on weighted layers;
// states fire their events and host behaviours such as the layer-weight blend.

#include "engine/anim/AnimationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/LoadContext.h"
#include "game/GameClassList.h"
#include "game/framework/WeightSet.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::ParameterResult;

// Counts steps without logging them. Run and Wave both fire Step, so a test that checks the count
// must know which states it passed through.
class StepProbe : public engine::Component {
 public:
  int steps = 0;
  void Step() { ++steps; }
};

// Gives every test the same two-layer controller: movement on layer 0 and arms on layer 1. Tests
// drive it by setting parameters and running frames, and the probe on the same object receives the
// events.
class AnimationControllerTest : public testsupport::FrameworkFixture {
 protected:
  engine::Object& farmer = CreateObject("Farmer");
  engine::AnimationController& ctrl = farmer.AddComponent<engine::AnimationController>();
  StepProbe& probe = farmer.AddComponent<StepProbe>();

  AnimationControllerTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    engine::ClassRegistry::Global()
        .Register<StepProbe>("StepProbe")
        .Base<engine::Component>()
        .Operation("Step", &StepProbe::Step);
    // Idle -> Run while speed > 0.5; Idle -> Wave on the trigger; Wave -> Idle at its end;
    // Run -> Idle once not carrying and speed falls. Run steps twice a loop.
    ctrl.parameters = {{"speed", AnimatorParameterType::Float, 0.f},
                       {"wave", AnimatorParameterType::Trigger, 0.f},
                       {"carrying", AnimatorParameterType::Bool, 0.f},
                       {"crops", AnimatorParameterType::Int, 0.f}};
    engine::AnimatorLayer base;
    base.name = "Base";
    // Each state lists its name, length in seconds, loop flag, events and transitions. A layer
    // starts in its first state. Wave's way back has no conditions but an exit time of 1, one full
    // pass, so it leaves after 0.6 s.
    base.states = {
        {"Idle", 1.f, true, {}, {{"Run", {{AnimatorConditionMode::Greater, "speed", 0.5f}}}, {"Wave", {{AnimatorConditionMode::If, "wave", 0.f}}}}},
        {"Run", 0.5f, true, {{0.1f, "Step", nullptr}, {0.35f, "Step", nullptr}},
         {{"Idle", {{AnimatorConditionMode::Less, "speed", 0.5f}, {AnimatorConditionMode::IfNot, "carrying", 0.f}}}}},
        {"Wave", 0.6f, false, {{0.6f, "Step", nullptr}}, {{"Idle", {}, true, 1.f}}},
    };
    engine::AnimatorLayer arms;
    arms.name = "Arms";
    // Weight 0 gives the blend test room to raise it; the layer's states still change while it has
    // no weight.
    arms.weight = 0.f;
    arms.states = {{"Rest", 1.f, true, {}, {{"Lift", {{AnimatorConditionMode::Equals, "crops", 3.f}}}}},
                   {"Lift", 2.f, false, {}, {}}};
    // The order sets the layer numbers the tests use: Base is 0 and Arms is 1.
    ctrl.layers = {base, arms};
  }
};

TEST_F(AnimationControllerTest, ParametersAreSetByNameAndTypeAndUnknownOnesSaySo) {
  EXPECT_EQ(ctrl.SetFloat("speed", 2.5f), ParameterResult::Set);
  EXPECT_EQ(ctrl.SetInteger("crops", 4), ParameterResult::Set);
  EXPECT_EQ(ctrl.SetBool("carrying", true), ParameterResult::Set);
  // A parameter of another type is told apart from one that does not exist, and the refused write
  // leaves crops at 4, as checked below.
  EXPECT_EQ(ctrl.SetFloat("crops", 1.f), ParameterResult::WrongType);
  EXPECT_EQ(ctrl.SetTrigger("jump"), ParameterResult::Unknown);
  EXPECT_FLOAT_EQ(ctrl.GetFloat("speed"), 2.5f);
  EXPECT_EQ(ctrl.GetInteger("crops"), 4);
  EXPECT_TRUE(ctrl.GetBool("carrying"));
  ctrl.SetTrigger("wave");
  ctrl.ResetTrigger("wave");
  // GetBool reads a trigger as whether it is still waiting. No frame runs between setting and
  // resetting it, so no transition can have used it.
  EXPECT_FALSE(ctrl.GetBool("wave"));
}

TEST_F(AnimationControllerTest, TransitionsFollowTheirConditionsAndATriggerIsUsedUpWhenTaken) {
  Frame();
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Idle"));
  ctrl.SetFloat("speed", 1.f);
  Frame();
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Run"));
  // Speed falls while carrying: both conditions must hold.
  ctrl.SetBool("carrying", true);
  ctrl.SetFloat("speed", 0.f);
  // Speed 0 meets the Less condition, but IfNot on carrying fails, so Run must survive several
  // frames.
  Frames(3);
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Run"));
  ctrl.SetBool("carrying", false);
  Frame();
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Idle"));

  ctrl.SetTrigger("wave");
  Frame();
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Wave"));
  // Taking the transition clears the trigger; otherwise Idle would go straight back to Wave each
  // time it ended.
  EXPECT_FALSE(ctrl.GetBool("wave"));
  // The wave waits for its exit time, firing its end event once, then goes back to idle for good.
  Seconds(0.5f);
  // About 0.5 s of Wave's 0.6 s has played, so the exit time is not reached yet; the next 0.2 s
  // passes it.
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Wave"));
  Seconds(0.2f);
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Idle"));
  // Run lasted only a few frames, well short of its first step at 0.1 s, so the single step is
  // Wave's end event.
  EXPECT_EQ(probe.steps, 1);
  Seconds(1.f);
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimationControllerTest, ALoopingStateFiresItsEventsOnEveryPassEvenInOneLongFrame) {
  ASSERT_TRUE(ctrl.Play("Run"));
  // Must come before the tick: with speed at 0 and nothing carried, Run would meet both conditions
  // for going back to Idle.
  ctrl.SetFloat("speed", 1.f);
  runtime.Tick(1.f);  // two passes of half a second
  // Steps fall at 0.1, 0.35, 0.6 and 0.85 s of the one long frame. Normalized time counts passes
  // without wrapping, so 1 s of a half-second state reads 2.
  EXPECT_EQ(probe.steps, 4);
  EXPECT_NEAR(ctrl.GetCurrentStateInfo(0).normalizedTime, 2.f, 1e-4f);
}

TEST_F(AnimationControllerTest, PlayStartsAStateOnItsLayerFromTheGivenNormalizedTime) {
  // Both calls fail without starting anything: layer 0 has no state called Lift, and there is no
  // layer 5.
  EXPECT_FALSE(ctrl.Play("Lift", 0));
  EXPECT_FALSE(ctrl.Play("Lift", 5));
  ASSERT_TRUE(ctrl.Play("Lift", ctrl.GetLayerIndex("Arms"), 0.25f));
  // Play takes effect at once, with no frame needed. A start of 0.25 in a 2 s state means half a
  // second in.
  const auto info = ctrl.GetCurrentStateInfo(1);
  EXPECT_EQ(info.name, "Lift");
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(info.length, 2.f);
  ctrl.SetInteger("crops", 3);
  Frame();
  // The crops value concerns only the arms layer, so the base layer stays where it was.
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Idle"));
}

// The arms layer starts at weight 0; its Lift state, entered when three crops are carried, carries
// the game's layer-weight blend as content gives it.
TEST_F(AnimationControllerTest, AWeightSetOnAStateBlendsItsLayerWeightOverItsDurationAndEachControllerKeepsItsOwn) {
  engine::LoadContext ctx("test", &assets);
  engine::StateBehaviourSlot lift;
  engine::StateBehaviourSlot::FromJson(
      lift, nlohmann::json::parse(R"({"class": "WeightSet", "fields": {"targetWeight": 1, "duration": 0.5}})"), ctx);
  ASSERT_EQ(lift.className(), "WeightSet");
  // States[1] of layer 1 is Lift. The slot goes in before the layers are copied to the neighbour,
  // so both controllers are set up alike but must each build their own behaviour.
  ctrl.layers[1].states[1].behaviours = {lift};
  auto& other = CreateObject("Neighbour").AddComponent<engine::AnimationController>();
  other.parameters = ctrl.parameters;
  other.layers = ctrl.layers;

  ctrl.SetInteger("crops", 3);
  Frame();
  ASSERT_TRUE(ctrl.GetCurrentStateInfo(1).IsName("Lift"));
  Seconds(0.25f);
  // Half of the 0.5 s blend from 0 to 1. The tolerance leaves room for a frame more or less, since
  // one frame moves the weight by about 0.033.
  EXPECT_NEAR(ctrl.GetLayerWeight(1), 0.5f, 0.05f);
  Seconds(0.5f);
  // 0.75 s have passed for a 0.5 s blend, so this shows that the weight stops at its target.
  EXPECT_FLOAT_EQ(ctrl.GetLayerWeight(1), 1.f) << "reached and kept";

  // The neighbour has been running in the same frames all along, so a shared blend would have
  // raised its weight too.
  EXPECT_FLOAT_EQ(other.GetLayerWeight(1), 0.f) << "the neighbour never entered Lift";
  other.SetInteger("crops", 3);
  Seconds(0.25f);
  EXPECT_NEAR(other.GetLayerWeight(1), 0.5f, 0.05f);
  ASSERT_EQ(ctrl.BehavioursOf(1, "Lift").size(), 1u);
  EXPECT_NE(ctrl.BehavioursOf(1, "Lift").front(), other.BehavioursOf(1, "Lift").front()) << "one blend each";
}

TEST_F(AnimationControllerTest, AStateBehaviourOfNoKnownClassStopsTheLoadNamingIt) {
  engine::LoadContext ctx("anim.json", &assets);
  engine::StateBehaviourSlot slot;
  try {
    engine::StateBehaviourSlot::FromJson(slot, nlohmann::json::parse(R"({"class": "Waltz"})"), ctx);
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    // The text must name the unknown class, so whoever edits the content can find the entry; an
    // error of the right type alone is not enough.
    EXPECT_NE(std::string(e.what()).find("Waltz"), std::string::npos) << e.what();
  }
}

TEST_F(AnimationControllerTest, AControllerLoadsFromContent) {
  const engine::ClassInfo* info = engine::ClassRegistry::Global().Find("AnimationController");
  ASSERT_NE(info, nullptr);
  engine::LoadContext ctx("test", &assets);
  // A second controller on the same object, so its events reach the same probe. The fixture's own
  // controller stays in Idle, which has no events, and adds no steps.
  auto& loaded = farmer.AddComponent<engine::AnimationController>();
  info->FindField("parameters")->read(&loaded, nlohmann::json::parse(R"([{"name": "go", "type": "Trigger"}])"), ctx);
  info->FindField("layers")
      ->read(&loaded, nlohmann::json::parse(R"([{"name": "Base", "states": [
          {"name": "Wait", "transitions": [{"to": "Go", "conditions": [{"mode": "If", "parameter": "go"}]}]},
          {"name": "Go", "length": 0.5, "events": [{"time": 0.1, "method": "Step"}]}]}])"),
             ctx);
  loaded.SetTrigger("go");
  // Past the event at 0.1 s but short of Go's 0.5 s length, so exactly one step is due.
  Seconds(0.2f);
  EXPECT_TRUE(loaded.GetCurrentStateInfo(0).IsName("Go"));
  EXPECT_EQ(probe.steps, 1);
}

}  // namespace
