// The settings panel: the two saved switches with their icons, and opening and closing.

#include "game/framework/Setting.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

using game::Setting;

class SettingTest : public testsupport::FrameworkFixture {
 protected:
  // Each component sits on an object of its own, created before any panel, because CreateSetting
  // hands the panel pointers to them.
  engine::Image& vibrationImage = CreateObject("VibrationIcon").AddComponent<engine::Image>();
  engine::Image& soundImage = CreateObject("SoundIcon").AddComponent<engine::Image>();
  engine::Animation& anim = CreateObject("Panel").AddComponent<engine::Animation>();

  SettingTest() {
    // The names must match the clips the panel plays when it opens and closes.
    anim.AddClip("Setting_Open", 0.3f);
    anim.AddClip("Setting_Close", 0.3f);
  }

  // The fields are filled in the callback given to AddComponent, so that a returned panel already
  // shows the icons for the stored switches.
  Setting& CreateSetting() {
    return AddComponent<Setting>(CreateObject("Settings"), [&](Setting& s) {
      s.vibrationIcon = &vibrationImage;
      s.soundIcon = &soundImage;
      s.vibrateOn = "vibrate_on";
      s.vibrateOff = "vibrate_off";
      s.soundOn = "sound_on";
      s.soundOff = "sound_off";
      s.anim = &anim;
    });
  }
};

TEST_F(SettingTest, ASwitchReadsOnWhenItsKeyIsMissingOrHoldsExactlyOne) {
  const struct {
    bool stored;
    int value;
    // Anything stored other than 1 reads as off, so 2 is off as well; only a missing key defaults
    // to on.
    bool on;
  } cases[] = {{false, 0, true}, {true, 1, true}, {true, 0, false}, {true, 2, false}};
  for (const auto& c : cases) {
    // Clears what the previous case stored; otherwise a case with nothing stored would not test
    // the default.
    prefs.DeleteAll();
    if (c.stored) {
      prefs.SetInt("Vibrate", c.value);
      prefs.SetInt("Sound", c.value);
    }
    Setting& setting = CreateSetting();

    // The two flags belong to the class, not to one panel, so each new panel has to read them
    // again from the saved values.
    EXPECT_EQ(Setting::isVibrationOn, c.on) << "stored " << c.stored << " value " << c.value;
    EXPECT_EQ(Setting::isSoundOn, c.on);
    EXPECT_EQ(vibrationImage.sprite, c.on ? "vibrate_on" : "vibrate_off");
    EXPECT_EQ(soundImage.sprite, c.on ? "sound_on" : "sound_off");
    EXPECT_FALSE(setting.isOpen);
  }
}

TEST_F(SettingTest, PressingTheVibrationSwitchSavesItAtOnceAndFlipsItsIcon) {
  Setting& setting = CreateSetting();
  EXPECT_EQ(vibrationImage.sprite, "vibrate_on");

  setting.OnVibrateClick();
  EXPECT_FALSE(Setting::isVibrationOn);
  // With -1 as the fallback, a 0 here proves that the press wrote the key, since a missing key
  // would give -1.
  EXPECT_EQ(prefs.GetInt("Vibrate", -1), 0);
  EXPECT_EQ(vibrationImage.sprite, "vibrate_off");

  setting.OnVibrateClick();
  EXPECT_TRUE(Setting::isVibrationOn);
  EXPECT_EQ(prefs.GetInt("Vibrate", -1), 1);
  EXPECT_EQ(vibrationImage.sprite, "vibrate_on");
  // Each switch writes its own key alone; the untouched one stays missing and so keeps its
  // default.
  EXPECT_FALSE(prefs.HasKey("Sound"));
}

TEST_F(SettingTest, PressingTheSoundSwitchSavesItAtOnceAndFlipsItsIcon) {
  Setting& setting = CreateSetting();

  setting.OnSoundClick();

  EXPECT_FALSE(Setting::isSoundOn);
  EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
  EXPECT_EQ(soundImage.sprite, "sound_off");
  // The other switch must keep its state when this one is pressed.
  EXPECT_TRUE(Setting::isVibrationOn);
}

TEST_F(SettingTest, TheGearButtonOpensAClosedPanelAndClosesAnOpenOne) {
  Setting& setting = CreateSetting();

  setting.OnGearClick();
  EXPECT_TRUE(setting.isOpen);
  // The clip is playing as soon as the click returns, without a frame in between.
  EXPECT_TRUE(anim.IsPlaying("Setting_Open"));

  setting.OnGearClick();
  EXPECT_FALSE(setting.isOpen);
  EXPECT_TRUE(anim.IsPlaying("Setting_Close"));
}

}  // namespace
