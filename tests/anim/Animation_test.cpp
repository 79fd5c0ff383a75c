// The simple clip player: plays named clips by game time, posing what they key, and stops at their end.

#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/anim/MotionClip.h"

#include "support/FrameworkFixture.h"

namespace {

// Every test gets a new player holding two clips known only by name and length, and moves it on by
// stepping game time. Most tests check what counts as playing after a given stretch; the last adds
// a clip with real keys and watches what it writes to a child object. Badge_Open has to be added
// first, because playing without a name is expected to pick it.
class AnimationTest : public testsupport::FrameworkFixture {
 protected:
  engine::Animation& anim = CreateObject("Badge").AddComponent<engine::Animation>();
  AnimationTest() {
    anim.AddClip("Badge_Open", 0.5f);
    anim.AddClip("Badge_Close", 1.f);
  }
};

TEST_F(AnimationTest, AClipPlaysForItsLengthOfGameTimeAndThenStops) {
  ASSERT_TRUE(anim.Play("Badge_Close"));
  Seconds(0.9f);
  EXPECT_TRUE(anim.IsPlaying("Badge_Close"));
  EXPECT_FALSE(anim.IsPlaying("Badge_Open"));

  // 0.9 and 0.15 seconds make 1.05, just past the clip's one second.
  Seconds(0.15f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(anim.currentClip(), "Badge_Close");
}

TEST_F(AnimationTest, PlayingWithoutANameStartsTheFirstClipAdded) {
  EXPECT_TRUE(anim.Play());
  EXPECT_TRUE(anim.IsPlaying("Badge_Open"));
}

TEST_F(AnimationTest, AnUnknownClipIsRefusedAndLeavesThePlayingClipAlone) {
  anim.Play("Badge_Open");
  EXPECT_FALSE(anim.Play("Badge_Nudge"));
  EXPECT_TRUE(anim.IsPlaying("Badge_Open"));
}

TEST_F(AnimationTest, RewindingStartsTheClipOverWhilePlayingTheSameClipGoesOn) {
  anim.Play("Badge_Close");
  Seconds(0.6f);
  // This call must not restart the clip: 0.6 + 0.5 = 1.1 seconds reaches the end, while a restart
  // would leave it playing at 0.5.
  anim.Play("Badge_Close");
  Seconds(0.5f);
  EXPECT_FALSE(anim.isPlaying());

  anim.Play("Badge_Close");
  Seconds(0.6f);
  // Without the rewind the clip would have ended at 1.2 seconds; with it only 0.6 have run.
  anim.Rewind();
  Seconds(0.6f);
  EXPECT_TRUE(anim.IsPlaying("Badge_Close"));
}

TEST_F(AnimationTest, AClipPlayerWritesItsClipsPoseAndHoldsTheLastOneWhenTheClipEnds) {
  engine::Object& badge = anim.object();
  engine::Object& sign = runtime.CreateObject("Sign");
  sign.SetParent(&badge, false);
  auto& pop = assets.Create<engine::MotionClip>("anim/test/Pop");
  // Scale goes from 0 to 1 in half a second, so a quarter of a second in it should be 0.5.
  pop.tracks = {engine::AnimationTrack("Sign", engine::TrackProperty::Scale,
                                       {{0.f, engine::Vec3(0.f), engine::KeyInterpolation::Linear}, {0.5f, engine::Vec3(1.f)}})};
  anim.AddClip("Badge_Pop", pop);
  anim.Play("Badge_Pop");
  Seconds(0.25f);
  EXPECT_NEAR(sign.transform().localScale().x, 0.5f, 1e-4f);
  Seconds(0.5f);
  EXPECT_FALSE(anim.isPlaying()) << "the motion's last key sets the clip's length";
  EXPECT_EQ(sign.transform().localScale(), engine::Vec3(1.f));
  // No key holds 2, so a player that still wrote its last pose would show by putting 1 back.
  sign.transform().SetLocalScale(engine::Vec3(2.f));
  Frame();
  EXPECT_EQ(sign.transform().localScale(), engine::Vec3(2.f)) << "a stopped player leaves the parts alone";
}

}  // namespace
