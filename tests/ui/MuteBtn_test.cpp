// The mute button flips the one-shot player's saved switch and shows it; without a player it does nothing.

#include "game/ui/MuteBtn.h"

#include <gtest/gtest.h>

#include "game/feedback/AudioPlayer.h"
#include "support/FrameworkFixture.h"

namespace {

// Checks MuteBtn against a real AudioPlayer and saved preferences, using the icon's sprite name as
// the picture shown. CreateButton wires the button to the fixture's icon, and each test runs a
// frame before pressing it.
class MuteBtnTest : public testsupport::FrameworkFixture {
 protected:
  engine::Image& icon = CreateObject("MuteIcon").AddComponent<engine::Image>();

  game::MuteBtn& CreateButton() {
    return AddComponent<game::MuteBtn>(CreateObject("Mute"), [&](game::MuteBtn& b) {
      b.muteImage = &icon;
      b.muteSprite = "muted";
      b.unMuteSprite = "sound";
    });
  }
};

TEST_F(MuteBtnTest, EachPressFlipsTheSavedSwitchAndThePicture) {
  // Saved before the player exists, so the first frame already shows "muted"; the first press then
  // stores 0.
  prefs.SetInt(game::AudioPlayer::kMuteKey, 1);
  CreateObject("AudioPlayer").AddComponent<game::AudioPlayer>();
  game::MuteBtn& button = CreateButton();
  Frame();
  EXPECT_EQ(icon.sprite, "muted");

  button.OnClick();
  EXPECT_EQ(icon.sprite, "sound");
  // The default of -1 keeps a missing key from passing as a saved 0.
  EXPECT_EQ(prefs.GetInt(game::AudioPlayer::kMuteKey, -1), 0);
  button.OnClick();
  EXPECT_EQ(icon.sprite, "muted");
}

TEST_F(MuteBtnTest, WithoutAPlayerThePictureStaysAndAPressDoesNothing) {
  // Neither of the button's own sprite names, so a write of either would be noticed.
  icon.sprite = "placeholder";
  game::MuteBtn& button = CreateButton();
  Frame();

  button.OnClick();

  EXPECT_EQ(icon.sprite, "placeholder");
  EXPECT_FALSE(prefs.HasKey(game::AudioPlayer::kMuteKey));
}

}  // namespace
