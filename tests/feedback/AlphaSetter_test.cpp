// The sprite fader: from transparent toward the chosen limit at its speed, keeping the sprite's colour.

#include "game/feedback/AlphaSetter.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

class AlphaSetterTest : public testsupport::FrameworkFixture {
 protected:
  // The fader's setup in the constructor points at this sprite, so it must exist first.
  engine::SpriteRenderer& sprite = CreateObject("Ring").AddComponent<engine::SpriteRenderer>();
  game::AlphaSetter* fader = nullptr;

  AlphaSetterTest() {
    sprite.color = {0.2f, 0.4f, 0.6f, 1.f};
    fader = &AddComponent<game::AlphaSetter>(sprite.object(), [&](game::AlphaSetter& a) {
      a.target = &sprite;
      a.SwitchSpeed = 2.f;
      a.MaxAlpha = 1.f;
      a.MinAlpha = 0.25f;
    });
  }
};

// Opacity gains 2 per second: 15 frames at 60 a second are 0.25 s, giving 0.5. The sprite was set
// opaque, so the 0 after one frame comes from the fader.
TEST_F(AlphaSetterTest, TheSpriteStartsTransparentAndIsOpaqueHalfASecondAfterActivationAtSpeedTwo) {
  Frame();
  EXPECT_EQ(sprite.color, engine::Vec4(0.2f, 0.4f, 0.6f, 0.f));

  fader->Activate(true);
  Frames(15);
  EXPECT_NEAR(sprite.color.w, 0.5f, 1e-4f);
  Frames(15);

  // Exact equality needs the last step to land on the limit itself, not near it.
  EXPECT_EQ(sprite.color, engine::Vec4(0.2f, 0.4f, 0.6f, 1.f));
}

// From 1 down to 0.25 at speed 2 takes 0.375 s, so the rest of the second would reveal an
// overshoot.
TEST_F(AlphaSetterTest, DeactivatingFadesDownToTheLowLimitWithoutOvershoot) {
  Frame();
  fader->Activate(true);
  Seconds(1.f);

  fader->Activate(false);
  Seconds(1.f);

  EXPECT_FLOAT_EQ(sprite.color.w, 0.25f);
}

}  // namespace
