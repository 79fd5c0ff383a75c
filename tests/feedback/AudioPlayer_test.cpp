// The one-shot player and its saved mute switch, and the animation-event player in front of it.

#include "game/feedback/AudioPlayer.h"

#include <gtest/gtest.h>

#include "game/feedback/AnimatorAudioPlayer.h"
#include "support/AudioFixture.h"

namespace {

using game::AnimatorAudioPlayer;
using game::AudioPlayer;

// Each test builds an AudioPlayer with CreatePlayer and then works through the static Play and
// Stop, which reach that player by way of AudioPlayer::Instance and sound on its single
// AudioSource. The mute switch is kept in the preferences under "AudioPlayer" and copied to the
// source, both when the player is created and on each ChangeMute. AnimatorAudioPlayer holds no
// source of its own: its PlayAudio and StopAudio go to the same shared player.
class AudioPlayerTest : public testsupport::AudioFixture {
 protected:
  AudioPlayer& CreatePlayer() {
    engine::Object& o = CreateObject("AudioPlayer");
    engine::AudioSource& source =
        AddComponent<engine::AudioSource>(o, [](engine::AudioSource& s) { s.playOnAwake = false; });
    // The source is wired in the callback, because a saved mute is applied to it during creation,
    // before this call returns.
    return AddComponent<AudioPlayer>(o, [&](AudioPlayer& p) { p.audioSource = &source; });
  }
  AnimatorAudioPlayer& CreateAnimated(bool mute) {
    return AddComponent<AnimatorAudioPlayer>(CreateObject("Smith"), [&](AnimatorAudioPlayer& a) { a.mute = mute; });
  }

  engine::AudioClipPtr hammer = Clip("hammer", 0.5);
};

TEST_F(AudioPlayerTest, TheMuteSwitchStartsOffAndEachChangeIsStoredAndHeardAtOnce) {
  AudioPlayer& player = CreatePlayer();
  EXPECT_FALSE(player.SettingMute());
  EXPECT_FALSE(player.audioSource->mute);

  player.ChangeMute();
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(prefs.GetInt("AudioPlayer", -1), 1);
  EXPECT_TRUE(player.audioSource->mute);
  player.ChangeMute();
  EXPECT_EQ(prefs.GetInt("AudioPlayer", -1), 0);
  EXPECT_FALSE(player.audioSource->mute);
}

TEST_F(AudioPlayerTest, ASavedMuteMutesThePlayersSourceWhenItIsCreated) {
  // Only a stored 1 mutes: a missing key, 0 and even 2 leave the source audible.
  const struct {
    bool stored;
    int value;
    bool muted;
  } cases[] = {{false, 0, false}, {true, 1, true}, {true, 0, false}, {true, 2, false}};
  for (const auto& c : cases) {
    prefs.DeleteAll();
    if (c.stored) prefs.SetInt("AudioPlayer", c.value);
    AudioPlayer& player = CreatePlayer();
    EXPECT_EQ(player.audioSource->mute, c.muted) << "stored " << c.stored << " value " << c.value;
    // Players from earlier passes are not destroyed, so Instance has to move to the newest one.
    EXPECT_EQ(AudioPlayer::Instance.get(), &player);
  }
}

TEST_F(AudioPlayerTest, PlaysOverlapOnTheOneSourceAndStopEndsThemAll) {
  AudioPlayer& player = CreatePlayer();
  AudioPlayer::Play(hammer);
  Seconds(0.3f);
  AudioPlayer::Play(hammer);
  Seconds(0.3f);
  // The clip lasts 0.5 s, so at 0.6 s the first play is over and only the second, begun at 0.3 s,
  // can keep the source busy.
  EXPECT_TRUE(player.audioSource->isPlaying()) << "the second play is still sounding";
  AudioPlayer::Stop();
  EXPECT_FALSE(player.audioSource->isPlaying());
}

TEST_F(AudioPlayerTest, AMutedAnimatedObjectPlaysNothingButStillStopsTheSharedPlayer) {
  AudioPlayer& player = CreatePlayer();
  AnimatorAudioPlayer& loud = CreateAnimated(false);
  AnimatorAudioPlayer& quiet = CreateAnimated(true);
  quiet.PlayAudio(hammer);
  EXPECT_FALSE(player.audioSource->isPlaying());
  loud.PlayAudio(hammer);
  EXPECT_TRUE(player.audioSource->isPlaying());
  quiet.StopAudio();
  EXPECT_FALSE(player.audioSource->isPlaying());
}

TEST_F(AudioPlayerTest, WithoutALivePlayerPlayAndStopDoNothing) {
  AudioPlayer& player = CreatePlayer();
  DestroyNow(player.object());
  EXPECT_FALSE(AudioPlayer::Instance);
  AudioPlayer::Play(hammer);
  AudioPlayer::Stop();
  CreateAnimated(false).PlayAudio(hammer);
  EXPECT_EQ(backend.channelCount(), 0);
}

}  // namespace
