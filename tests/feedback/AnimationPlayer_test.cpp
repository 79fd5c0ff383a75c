// The badge animation player: clip names from its prefix, the close clip that leaves the object
// on, the nudge that waits for a free player, and the re-enable guard of 0.05 s.

#include "game/feedback/AnimationPlayer.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using game::AnimationPlayer;

class AnimationPlayerTest : public testsupport::FrameworkFixture {
 protected:
  engine::Object& badge = CreateObject("FullBadge");
  engine::Animation& anim = badge.AddComponent<engine::Animation>();
  AnimationPlayer* player = nullptr;

  AnimationPlayerTest() {
    anim.AddClip("Full_Open", 0.2f);
    anim.AddClip("Full_Close", 0.2f);
    anim.AddClip("Full_notif", 0.2f);
    Seconds(0.1f);  // past the re-enable guard, as any scene is by the time badges open
    player = &AddComponent<AnimationPlayer>(badge, [&](AnimationPlayer& p) {
      p.Prefix = "Full";
      p.Anim = &anim;
    });
  }
};

TEST_F(AnimationPlayerTest, EnablingPlaysTheDefaultClipFromItsStart) {
  EXPECT_TRUE(anim.IsPlaying("Full_Open"));
}

TEST_F(AnimationPlayerTest, ClosingPlaysThePrefixedCloseClipAndLeavesTheObjectActive) {
  Seconds(0.3f);

  player->Activate(false);
  Seconds(0.3f);

  EXPECT_EQ(anim.currentClip(), "Full_Close");
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_TRUE(player->IsActive());
  player->Deactive();
  EXPECT_FALSE(player->IsActive());
}

TEST_F(AnimationPlayerTest, ANudgePlaysOnlyOnAnActiveIdleBadge) {
  player->Notif();
  EXPECT_TRUE(anim.IsPlaying("Full_Open")) << "busy: the opening goes on";

  Seconds(0.3f);
  player->Notif();
  EXPECT_TRUE(anim.IsPlaying("Full_notif"));

  Seconds(0.3f);
  player->Deactive();
  player->Notif();
  EXPECT_EQ(anim.currentClip(), "Full_notif");
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationPlayerTest, AReEnableWithinFiftyMillisecondsDoesNotReplayTheOpening) {
  const struct {
    int framesOff;
    bool replays;
  } cases[] = {{2, false}, {4, true}};  // 0.033 s and 0.067 s at 60 frames a second
  for (const auto& c : cases) {
    Seconds(0.3f);
    ASSERT_FALSE(anim.isPlaying());

    player->Deactive();
    Frames(c.framesOff);
    player->Activate(true);

    EXPECT_EQ(anim.IsPlaying("Full_Open"), c.replays) << c.framesOff << " frames off";
  }
}

}  // namespace
