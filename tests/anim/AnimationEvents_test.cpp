// Clip events: each calls an operation on the animated object's components once, as playback passes
// its time, in time order; queued clips follow the current one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/LoadContext.h"
#include "game/GameClassList.h"
#include "game/feedback/AnimationPlayer.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::ClipEvent;

// Records the events that reach it, in order.
class ClipEventProbe : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Open() { calls.push_back("Open"); }
  void Shut() { calls.push_back("Shut"); }
  void Say(std::string word) { calls.push_back("Say " + word); }
};

// Puts the player and the probe on one object, because clip events are answered by the components
// of the animated object. Each test adds its own clips.
class AnimationEventsTest : public testsupport::FrameworkFixture {
 protected:
  engine::Object& badge = CreateObject("Badge");
  engine::Animation& anim = badge.AddComponent<engine::Animation>();
  ClipEventProbe& probe = badge.AddComponent<ClipEventProbe>();

  AnimationEventsTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    // Registering the operations is what makes the method names in clip events reach the probe.
    // Say takes the event's argument; Open and Shut are fired with a null one.
    engine::ClassRegistry::Global()
        .Register<ClipEventProbe>("ClipEventProbe")
        .Base<engine::Component>()
        .Operation("Open", &ClipEventProbe::Open)
        .Operation("Shut", &ClipEventProbe::Shut)
        .Operation("Say", &ClipEventProbe::Say);
  }
};

TEST_F(AnimationEventsTest, EventsFireOnceEachInTimeOrderEvenWhenOneFrameJumpsOverAll) {
  // Listed out of order, one at the start and one at the very end.
  anim.AddClip("Badge_Close", 1.f,
               {{0.5f, "Say", "half"}, {1.f, "Shut", nullptr}, {0.f, "Open", nullptr}, {0.2f, "Say", "early"}});
  anim.Play("Badge_Close");
  // One tick covers twice the clip's length, so events at both ends, 0 and 1 s, fall inside it.
  // The second tick shows that nothing fires again once the clip has stopped.
  runtime.Tick(2.f);
  runtime.Tick(2.f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Open", "Say early", "Say half", "Shut"}));
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationEventsTest, EventsFireWhenPlaybackPassesTheirTimeAndAgainAfterARewind) {
  anim.AddClip("Badge_Close", 1.f, {{0.5f, "Open", nullptr}});
  anim.Play("Badge_Close");
  // Stops just before the event at 0.5 s; the next 0.1 s crosses it, and the 0.2 s after that must
  // not fire it again.
  Seconds(0.45f);
  EXPECT_TRUE(probe.calls.empty());
  Seconds(0.1f);
  EXPECT_EQ(probe.calls.size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(probe.calls.size(), 1u);

  // Going back to the start makes the event due again, and 0.6 s is enough to pass it once more.
  anim.Rewind();
  Seconds(0.6f);
  EXPECT_EQ(probe.calls.size(), 2u);
}

TEST_F(AnimationEventsTest, AnEventThatStartsAnotherClipCutsOffTheRestOfItsClip) {
  anim.AddClip("Badge_Open", 1.f, {{0.1f, "Say", "first"}});
  anim.AddClip("Badge_Close", 1.f, {{0.2f, "Play", nullptr}, {0.3f, "Shut", nullptr}});
  // The Play event below carries no argument, so it starts the clip named here.
  anim.clip = "Badge_Open";
  anim.Play("Badge_Close");
  runtime.Tick(0.5f);
  EXPECT_TRUE(anim.IsPlaying("Badge_Open"));
  // Nothing has been said, although 0.3 s of the tick were left after the switch at 0.2 s and
  // Badge_Open speaks at 0.1 s. A clip started by an event begins at zero in that frame, unlike a
  // queued one.
  EXPECT_TRUE(probe.calls.empty());
  runtime.Tick(0.2f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Say first"}));
}

TEST_F(AnimationEventsTest, AnEventAtTheEndOfTheCloseClipDeactivatesTheBadge) {
  anim.AddClip("Full", 0.1f);
  // The probe has no Deactive operation, so the call has to be answered by another component on
  // the badge.
  anim.AddClip("Full_Close", 0.2f, {{0.2f, "Deactive", nullptr}});
  auto& player = AddComponent<game::AnimationPlayer>(badge, [&](game::AnimationPlayer& p) {
    p.Prefix = "Full";
    p.Anim = &anim;
  });
  Seconds(0.2f);
  player.Activate(false);
  // Still 0.05 s short of the closing event, so the badge must stay on; the next 0.1 s passes it.
  Seconds(0.15f);
  EXPECT_TRUE(badge.activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(badge.activeSelf());
}

TEST_F(AnimationEventsTest, AQueuedClipStartsWhenTheCurrentOneEndsCarryingTheLeftoverTime) {
  anim.AddClip("Badge_Open", 0.5f);
  anim.AddClip("Badge_Close", 1.f, {{0.05f, "Shut", nullptr}});
  // Queueing a name with no clip is refused and leaves nothing behind to play later.
  EXPECT_FALSE(anim.Queue("Badge_Nudge"));
  anim.Play("Badge_Open");
  ASSERT_TRUE(anim.Queue("Badge_Close"));
  // The first clip uses 0.5 of the 0.6 s and the queued one gets the remaining 0.1 s. That already
  // passes its event at 0.05 s, so Shut fires in the same tick.
  runtime.Tick(0.6f);
  EXPECT_TRUE(anim.IsPlaying("Badge_Close"));
  EXPECT_NEAR(anim.time(), 0.1f, 1e-4f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Shut"}));

  // Playing by name forgets the queue.
  anim.Play("Badge_Open");
  anim.Queue("Badge_Close");
  anim.Play("Badge_Open");
  runtime.Tick(0.6f);
  // 0.6 s outlasts the 0.5 s clip, so playback would still be going if the second Play had kept
  // the queued clip.
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationEventsTest, ClipEventsLoadFromContentAndABadOneIsRefused) {
  const engine::FieldInfo* clips = engine::ClassRegistry::Global().Find("Animation")->FindField("clips");
  ASSERT_NE(clips, nullptr);
  engine::LoadContext ctx("test", &assets);
  clips->read(&anim,
              nlohmann::json::parse(R"([{"name": "Badge_Close", "length": 0.5,
                  "events": [{"time": 0.4, "method": "Say", "argument": "bye"}, {"time": 0.5, "method": "Shut"}]}])"),
              ctx);
  anim.Play("Badge_Close");
  Seconds(0.6f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Say bye", "Shut"}));

  // In turn: an event with no method, one with a negative time, and one whose time is not a
  // number.
  for (const char* bad : {R"([{"name": "A", "length": 1, "events": [{"time": 0.4}]}])",
                          R"([{"name": "A", "length": 1, "events": [{"time": -1, "method": "Shut"}]}])",
                          R"([{"name": "A", "length": 1, "events": [{"time": "soon", "method": "Shut"}]}])"})
    EXPECT_ANY_THROW(clips->read(&anim, nlohmann::json::parse(bad), ctx)) << bad;
}

}  // namespace
