// The simple clip player: plays named clips by game time and stops at their end.

#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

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
  anim.Play("Badge_Close");
  Seconds(0.5f);
  EXPECT_FALSE(anim.isPlaying());

  anim.Play("Badge_Close");
  Seconds(0.6f);
  anim.Rewind();
  Seconds(0.6f);
  EXPECT_TRUE(anim.IsPlaying("Badge_Close"));
}

}  // namespace
