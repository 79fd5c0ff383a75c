// What an animation controller's states do to the figure: keyed parts found by path, looping and
// held states, layers blended by weight, cross-fades, parts going back to rest, shared motions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/anim/MotionClip.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/LoadContext.h"
#include "game/GameClassList.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::AnimationTrack;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::KeyInterpolation;
using engine::TrackProperty;
using engine::Vec3;

// Logs event calls in the order they arrive, with Land's argument in the text, so one vector
// comparison checks order, count and arguments together.
class StepProbe : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Step() { calls.push_back("Step"); }
  void Land(int foot) { calls.push_back("Land " + std::to_string(foot)); }
};

// Straight from one value at 0 s to another at 1 s.
AnimationTrack Line(std::string path, TrackProperty property, Vec3 from, Vec3 to) {
  // A key's mode shapes the span that follows it, so only the first key needs Linear. With a
  // one-second length the value is simply the fraction of the way: 0.25 s gives a quarter.
  return AnimationTrack(std::move(path), property, {{0.f, from, KeyInterpolation::Linear}, {1.f, to}});
}
// A single key gives the same value at every time, so checks on weights and fades don't depend on
// how far the state has played.
AnimationTrack Still(std::string path, TrackProperty property, Vec3 value) {
  return AnimationTrack(std::move(path), property, {{0.f, value}});
}
// The length is fixed at 1 s, so seconds and normalized time are the same number unless a motion
// brings its own length.
AnimatorState State(std::string name, std::vector<AnimationTrack> tracks, bool loop = true) {
  AnimatorState s;
  s.name = std::move(name);
  s.length = 1.f;
  s.loop = loop;
  s.tracks = std::move(tracks);
  return s;
}
// Angle in degrees between a part's local rotation and Euler angles.
float AngleTo(const engine::Object& o, Vec3 euler) { return engine::Angle(o.transform().localRotation(), engine::Euler(euler)); }

// A small figure with the controller on its root: Farmer holds Body and Hat, and Body holds ArmR.
// Track paths are written from below the farmer, so the arm is "Body/ArmR". Tests add their own
// layers; the constructor only sets up parameters and the rest pose.
class AnimationControllerPoseTest : public testsupport::FrameworkFixture {
 protected:
  engine::Object& farmer = CreateObject("Farmer");
  engine::Object& body = CreateObject("Body");
  engine::Object& arm = CreateObject("ArmR");
  engine::Object& hat = CreateObject("Hat");
  engine::AnimationController& ctrl = farmer.AddComponent<engine::AnimationController>();
  StepProbe& probe = farmer.AddComponent<StepProbe>();

  AnimationControllerPoseTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    // Events look operations up by name, so the probe has to be registered before a state fires
    // one. The registered name differs from the "StepProbe" that the other controller test puts in
    // the same global registry.
    engine::ClassRegistry::Global()
        .Register<StepProbe>("PoseStepProbe")
        .Base<engine::Component>()
        .Operation("Step", &StepProbe::Step)
        .Operation("Land", &StepProbe::Land);
    body.SetParent(&farmer, false);
    arm.SetParent(&body, false);
    hat.SetParent(&farmer, false);
    // These local positions are the rest pose that parts return to when no state keys them. The
    // farmer stands away from the origin so that a controller wrongly moving the root would show.
    farmer.transform().SetLocalPosition({5.f, 0.f, 2.f});
    body.transform().SetLocalPosition({0.f, 0.8f, 0.f});
    arm.transform().SetLocalPosition({0.3f, 0.5f, 0.f});
    ctrl.parameters = {{"go", AnimatorParameterType::Trigger, 0.f}, {"back", AnimatorParameterType::Trigger, 0.f}};
  }

  // The returned reference points into ctrl.layers, so another call to Layer can invalidate it
  // when the vector grows. Change transitions through it before adding the next layer.
  engine::AnimatorLayer& Layer(std::vector<AnimatorState> states, float weight = 1.f) {
    engine::AnimatorLayer layer;
    layer.name = "Layer" + std::to_string(ctrl.layers.size());
    layer.weight = weight;
    layer.states = std::move(states);
    ctrl.layers.push_back(std::move(layer));
    return ctrl.layers.back();
  }
  // The link must be added to the state held in ctrl.layers, because Layer has already taken its
  // own copy. With the exit-time flag false the trigger alone starts the fade, and duration is in
  // seconds.
  static void Link(AnimatorState& from, const std::string& to, const std::string& trigger, float duration) {
    from.transitions.push_back({to, {{AnimatorConditionMode::If, trigger, 0.f}}, false, 1.f, duration});
  }
};

TEST_F(AnimationControllerPoseTest, ALoopingStateWrapsWhileAOneOffStateHoldsItsLastPose) {
  struct Case {
    bool loop;
    float seconds;
    float angle;
  };
  // The arm swings 90 degrees in a second. At 1.25 s a loop is 0.25 s into its second pass, so -90
  // * 0.25 = -22.5, while a one-off state stays at -90 however long it runs.
  for (const Case& c : std::vector<Case>{
           {true, 0.5f, -45.f}, {true, 1.25f, -22.5f}, {false, 0.5f, -45.f}, {false, 1.25f, -90.f}, {false, 3.f, -90.f}}) {
    ctrl.layers.clear();
    Layer({State("Swing", {Line("Body/ArmR", TrackProperty::Rotation, Vec3(0.f), {-90.f, 0.f, 0.f})}, c.loop)});
    // Each case reuses the state name, so Play puts it at its beginning and the elapsed time
    // equals c.seconds.
    ctrl.Play("Swing");
    Seconds(c.seconds);
    EXPECT_LT(AngleTo(arm, {c.angle, 0.f, 0.f}), 0.2f) << (c.loop ? "loop" : "hold") << " after " << c.seconds << " s";
  }
}

TEST_F(AnimationControllerPoseTest, TracksDriveChildrenByPathAndTheirActiveFlagsButNotTheRoot) {
  Layer({State("Walk", {Line("Body", TrackProperty::Position, {0.f, 0.8f, 0.f}, {0.f, 1.8f, 0.f}),
                        Line("Body/ArmR", TrackProperty::Scale, Vec3(1.f), Vec3(3.f)),
                        AnimationTrack("Hat", TrackProperty::Active, {{0.f, {1.f, 0.f, 0.f}}, {0.5f, Vec3(0.f)}})})});
  // A quarter of the way along: body height 0.8 + 0.25 = 1.05 and arm scale 1 + 2 * 0.25 = 1.5.
  // The hat's flag has not reached its key at 0.5 s yet.
  Seconds(0.25f);
  EXPECT_NEAR(body.transform().localPosition().y, 1.05f, 1e-3f);
  EXPECT_NEAR(arm.transform().localScale().x, 1.5f, 1e-3f);
  EXPECT_TRUE(hat.activeSelf());
  // Now at 0.75 s, past the key that turns the hat off but still inside the first pass, which
  // would turn it on again when it wraps.
  Seconds(0.5f);
  EXPECT_FALSE(hat.activeSelf());
  EXPECT_EQ(farmer.transform().localPosition(), Vec3(5.f, 0.f, 2.f));
  EXPECT_TRUE(ctrl.bindings().missingPaths().empty());
}

TEST_F(AnimationControllerPoseTest, AnUpperLayerLaysItsTracksOverTheLayersBelowByItsWeight) {
  for (float weight : {0.f, 0.5f, 1.f}) {
    ctrl.layers.clear();
    // The layers are swapped each round while the controller lives on, so it must bind again
    // instead of keeping what it held for the old ones.
    ctrl.Rebind();
    Layer({State("Run", {Still("Body/ArmR", TrackProperty::Rotation, {-20.f, 0.f, 0.f}),
                         Still("Body", TrackProperty::Position, {0.f, 0.9f, 0.f})})});
    Layer({State("Mine", {Still("Body/ArmR", TrackProperty::Rotation, {-80.f, 0.f, 0.f})})}, weight);
    Frame();
    // The upper layer pulls the arm from -20 towards -80 by its weight: 0 leaves -20, 0.5 gives
    // -50 and 1 gives -80. All angles turn about one axis, so blending rotations matches blending
    // the numbers.
    EXPECT_LT(AngleTo(arm, {-20.f - 60.f * weight, 0.f, 0.f}), 0.1f) << "weight " << weight;
    EXPECT_NEAR(body.transform().localPosition().y, 0.9f, 1e-5f) << "a track the upper layer lacks is left to the base";
  }
}

TEST_F(AnimationControllerPoseTest, ACrossFadeIsHalfwayAtHalfItsDurationAndPartsOnlyTheOldStateKeyedGoBackToRest) {
  auto& layer = Layer({State("Idle", {Still("Body", TrackProperty::Position, {0.f, 0.8f, 0.f}),
                                      Still("Body/ArmR", TrackProperty::Rotation, {-60.f, 0.f, 0.f})}),
                       State("Jump", {Still("Body", TrackProperty::Position, {0.f, 1.8f, 0.f})})});
  // Linked through the reference from Layer, which stays good because no further layer is added in
  // this test.
  Link(layer.states[0], "Jump", "go", 0.2f);
  Frame();
  ctrl.SetTrigger("go");
  Frame();  // the fade starts
  // The target counts as the current state from the first frame of the fade, not from its end.
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Jump"));
  EXPECT_TRUE(ctrl.IsInTransition(0));
  // The frame that took the trigger left the fade at zero, so these six make exactly half. Body is
  // midway between 0.8 and 1.8, and the arm, which Jump does not key, is midway between -60 and
  // its rest rotation of 0.
  Frames(6);  // 0.1 s of 0.2
  EXPECT_NEAR(body.transform().localPosition().y, 1.3f, 1e-3f);
  EXPECT_LT(AngleTo(arm, {-30.f, 0.f, 0.f}), 0.2f);
  // Six more frames would land right on 0.2 s; the seventh carries the fade past its end whatever
  // the rounding.
  Frames(7);
  EXPECT_FALSE(ctrl.IsInTransition(0));
  EXPECT_NEAR(body.transform().localPosition().y, 1.8f, 1e-5f);
  EXPECT_LT(AngleTo(arm, Vec3(0.f)), 1e-3f) << "back to the rotation it had before any state keyed it";
}

TEST_F(AnimationControllerPoseTest, AFadeCutShortStartsTheNextFromThePoseShownSoNothingJumps) {
  auto& layer = Layer({State("Down", {Still("Body", TrackProperty::Position, {0.f, 0.f, 0.f})}),
                       State("Up", {Still("Body", TrackProperty::Position, {0.f, 2.f, 0.f})})});
  Link(layer.states[0], "Up", "go", 0.2f);
  Link(layer.states[1], "Down", "back", 0.2f);
  Frame();
  ctrl.SetTrigger("go");
  // One frame starts the fade and six advance it by 0.1 s of 0.2, so the body is halfway between 0
  // and 2.
  Frames(7);
  const float shown = body.transform().localPosition().y;
  ASSERT_NEAR(shown, 1.f, 1e-3f);
  ctrl.SetTrigger("back");
  Frame();
  // The new fade is at its very start here, so the pose must not have moved. Fading from Up's own
  // value would jump to 2 instead of staying near 1.
  EXPECT_NEAR(body.transform().localPosition().y, shown, 1e-4f);
  Frames(6);
  // Half of the second fade takes the body halfway from the captured height to Down's 0, which is
  // about 0.5.
  EXPECT_NEAR(body.transform().localPosition().y, shown * 0.5f, 1e-3f);
}

TEST_F(AnimationControllerPoseTest, ASharedMotionGivesTheStateItsLengthTracksAndEvents) {
  auto& run = CreateAsset<engine::MotionClip>("anim/test/Run");
  // This replaces the 1 s that State sets. The track below still has its last key at 1 s, so a
  // pass ends halfway along it, at -45 degrees.
  run.length = 0.5f;
  run.tracks = {Line("Body/ArmR", TrackProperty::Rotation, Vec3(0.f), {-90.f, 0.f, 0.f})};
  run.events = {{0.1f, "Land", 0}, {0.35f, "Land", 1}, {0.2f, "ToolHit", nullptr}};
  // The state keeps a track and an event of its own next to the motion's, so the checks show that
  // both sets are played together.
  AnimatorState state = State("Run", {Still("Hat", TrackProperty::Scale, Vec3(2.f))});
  state.motion.Reset(&run);
  state.events = {{0.3f, "Step", nullptr}};
  Layer({state});
  Seconds(0.75f);  // a pass and a half
  EXPECT_FLOAT_EQ(ctrl.GetCurrentStateInfo(0).length, 0.5f);
  // Motion and state events are merged by time: Land 0 at 0.1, Step at 0.3, Land 1 at 0.35. The
  // second pass has reached only 0.25 s, so it adds Land 0 and stops short of Step.
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Land 0", "Step", "Land 1", "Land 0"}))
      << "an event no component answers (ToolHit) does nothing";
  EXPECT_LT(AngleTo(arm, {-22.5f, 0.f, 0.f}), 0.2f) << "sampled a quarter second into its second pass";
  EXPECT_EQ(hat.transform().localScale(), Vec3(2.f));
}

TEST_F(AnimationControllerPoseTest, APathThatFindsNoPartIsReportedOnceAndTheOtherTracksStillPlay) {
  Layer({State("Wag", {Still("Body/Tail", TrackProperty::Rotation, {0.f, 30.f, 0.f}),
                       Still("Body", TrackProperty::Position, {0.f, 1.f, 0.f})}),
         State("Sit", {Still("Body/Tail", TrackProperty::Position, Vec3(0.f))})});
  Frames(2);
  // Two states key the missing part and two frames are run, yet the path is listed once.
  EXPECT_EQ(ctrl.bindings().missingPaths(), (std::vector<std::string>{"Body/Tail"}));
  EXPECT_EQ(body.transform().localPosition(), Vec3(0.f, 1.f, 0.f));
}

TEST_F(AnimationControllerPoseTest, StatesLoadTheirMotionTracksAndFadesFromContent) {
  engine::LoadContext ctx("test", &assets);
  const engine::ClassInfo* motionClass = engine::ClassRegistry::Global().Find("MotionClip");
  ASSERT_NE(motionClass, nullptr);
  auto& wave = CreateAsset<engine::MotionClip>("anim/test/Wave");
  // Fields are filled through the registry's readers, the way content reaches them, so this covers
  // the JSON names as well as the playback.
  motionClass->FindField("tracks")->read(&wave, nlohmann::json::parse(R"([{"path": "Body/ArmR", "property": "rotation",
      "keys": [{"t": 0, "v": [0, 0, 0], "mode": "linear"}, {"t": 0.4, "v": [0, 0, 80]}]}])"), ctx);
  const engine::ClassInfo* info = engine::ClassRegistry::Global().Find("AnimationController");
  info->FindField("layers")->read(&ctrl, nlohmann::json::parse(R"([{"name": "Base", "states": [
      {"name": "Wait", "tracks": [{"path": "Body", "property": "position", "keys": [{"t": 0, "v": [0, 0.5, 0]}]}],
       "transitions": [{"to": "Wave", "duration": 0.1, "conditions": [{"mode": "If", "parameter": "go"}]}]},
      {"name": "Wave", "motion": {"asset": "anim/test/Wave"}}]}])"), ctx);
  // Work that the reads left for later in ctx has to be run before the first frame plays the
  // states.
  ctx.RunDeferred();
  Frame();
  EXPECT_NEAR(body.transform().localPosition().y, 0.5f, 1e-5f);
  ctrl.SetTrigger("go");
  // Long enough for the 0.1 s fade to finish and for Wave to pass its last key at 0.4 s. Wave has
  // no Body track, so the body leaves Wait's 0.5 for its rest height of 0.8.
  Seconds(0.5f);
  EXPECT_TRUE(ctrl.GetCurrentStateInfo(0).IsName("Wave"));
  EXPECT_NEAR(body.transform().localPosition().y, 0.8f, 1e-5f) << "faded back to rest";
  EXPECT_LT(AngleTo(arm, {0.f, 0.f, 80.f}), 0.5f) << "held at the end of a motion that does not loop";
}

}  // namespace
