// Audio sources on the null backend: a sound plays for its clip's length of the runtime's clock,
// pitch and looping change that, pause keeps the time left, one-shots play beside the clip, and the
// per-frame mix follows volume, mute and the listener.

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace {

using engine::AudioClipPtr;
using engine::AudioSource;

// Plays generated clips on the null backend and checks what the sources and the backend report as
// frames go by. Source makes a component that does not start by itself, Clip gives it silent
// samples of a chosen length, and Seconds ticks the runtime, whose clock the backend reads. No
// test waits in real time, and every stretch of time is a whole number of these frames.
constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public ::testing::Test {
 protected:
  static AudioClipPtr Clip(double seconds) {
    // At 1000 samples per second one sample is one millisecond. Adding 0.5 before the cast rounds
    // to the nearest count, so 0.3 s gives 300 samples even if the product falls just short of
    // 300.
    return std::make_shared<const engine::AudioClip>(
        "test", 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000 + 0.5)));
  }
  // Steps whole frames until at least that much time has passed since the last call.
  void Seconds(double seconds) {
    // Rounds up to whole frames, so 0.22 s, which is 13.2 frames, becomes 14 ticks. The small
    // amount taken off keeps an exact multiple such as 0.45 s at 27 ticks when rounding error
    // lifts the quotient slightly above it.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3));
    for (int i = 0; i < frames; ++i) runtime.Tick(kFrame);
  }
  AudioSource& Source(AudioClipPtr clip) {
    engine::Object& o = runtime.CreateObject("Speaker");
    // The batch stays open while the fields are set, so playOnAwake is already false when the
    // component wakes.
    engine::Runtime::Batch batch(runtime);
    AudioSource& s = o.AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = std::move(clip);
    return s;
  }

  engine::Runtime runtime;
  // The backend measures by unscaled time, which goes on while the time scale is 0; the
  // slowed-down test depends on this.
  std::unique_ptr<engine::NullAudioBackend> owned =
      std::make_unique<engine::NullAudioBackend>([this] { return runtime.time().unscaledTime(); });
  // Bound before the next member moves owned into the service. The move hands over the pointer and
  // not the object, so this reference stays good for as long as the service keeps its backend.
  engine::NullAudioBackend& backend = *owned;
  engine::AudioService audio{runtime, std::move(owned)};
};

TEST_F(AudioSourceTest, ASoundPlaysForItsClipsLengthDividedByItsPitchUnlessItLoops) {
  const struct {
    float pitch;
    bool loop;
    double stillPlayingAt;  // seconds after Play()
    double endedAt;         // < 0: never ends
  } cases[] = {
      {1.f, false, 0.45, 0.52},
      {2.f, false, 0.22, 0.27},
      {0.5f, false, 0.95, 1.02},
      {1.f, true, 5.0, -1.0},
  };
  for (const auto& c : cases) {
    AudioSource& s = Source(Clip(0.5));
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    Seconds(c.stillPlayingAt);
    EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch << " loop " << c.loop;
    if (c.endedAt > 0) {
      // Only the remaining time is added. At pitch 2 the 0.5 s clip lasts 0.25 s: 14 ticks reach
      // 0.233 s, where it still plays, and 3 more reach 0.283 s, where it is over.
      Seconds(c.endedAt - c.stillPlayingAt);
      EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
    }
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
  }
}

// Sounds keep real time, as a device plays them: a slowed or frozen game does not stretch them.
TEST_F(AudioSourceTest, ASoundEndsOnTimeWhileTheGameIsSlowedDown) {
  runtime.time().SetTimeScale(0.f);
  AudioSource& s = Source(Clip(0.3));
  s.Play();
  Seconds(0.35);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, APausedSoundIsNotPlayingAndKeepsTheTimeItHadLeft) {
  AudioSource& s = Source(Clip(0.5));
  s.Play();
  Seconds(0.2);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // Far longer than the 0.3 s that were left at the pause. After UnPause the sound still plays at
  // 0.25 s and has ended at 0.35 s, so the paused time was not counted.
  Seconds(2.0);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  Seconds(0.25);
  EXPECT_TRUE(s.isPlaying());
  Seconds(0.1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheClipFromItsBeginning) {
  AudioSource& s = Source(Clip(0.5));
  s.Play();
  Seconds(0.3);
  s.Play();
  // 0.7 s after the first Play the clip would be over, but only 0.4 s of its 0.5 s have gone by
  // since the second one.
  Seconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  Seconds(0.15);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithTheSource) {
  AudioSource& s = Source(Clip(0.2));
  s.PlayOneShot(Clip(1.0), 0.5f);
  s.PlayOneShot(Clip(1.0));
  s.Play();
  // Two one-shots and the clip take a channel each. The count is still 3 after the later one-shot
  // because that voice reuses a channel instead of adding a fourth.
  EXPECT_EQ(backend.channelCount(), 3);
  Seconds(0.3);
  EXPECT_TRUE(s.isPlaying()) << "the one-shots outlast the clip";
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  Seconds(kFrame);
  s.PlayOneShot(Clip(0.1));
  EXPECT_EQ(backend.channelCount(), 3) << "stopped voices make room for new ones";
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrAfterTheSourceIsSwitchedOff) {
  AudioSource& empty = Source(nullptr);
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  empty.PlayOneShot(nullptr);
  EXPECT_FALSE(empty.isPlaying());

  AudioSource& s = Source(Clip(1.0));
  // A looping clip does not run out, so switching the object off is the only thing here that can
  // end it.
  s.loop = true;
  s.Play();
  s.object().SetActive(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ASourceSetToPlayOnAwakePlaysWheneverItIsSwitchedOn) {
  engine::Object& o = runtime.CreateObject("Radio");
  AudioSource* s = nullptr;
  {
    engine::Runtime::Batch batch(runtime);
    s = &o.AddComponent<AudioSource>();
    // Set inside the batch, so the clip is in place when the component wakes and starts it.
    s->clip = Clip(1.0);
  }
  EXPECT_TRUE(s->isPlaying());
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheVoicesOfAServiceThatHasGoneAreNotAskedAbout) {
  AudioSource& s = Source(Clip(1.0));
  {
    engine::AudioService passing(
        runtime, std::make_unique<engine::NullAudioBackend>([this] { return runtime.time().unscaledTime(); }));
    // Play uses the service made last, so this voice belongs to the passing one. When the block
    // ends the source still holds its id, which means nothing to the fixture's service and must
    // not be looked up there.
    s.Play();
    EXPECT_TRUE(s.isPlaying());
  }
  EXPECT_FALSE(s.isPlaying()) << "the fixture's service does not know the voice of the one that went";
  s.Play();
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSourceWithoutService, PlaysNothingAndBreaksNothing) {
  engine::Runtime runtime;
  AudioSource& s = runtime.CreateObject("Speaker").AddComponent<AudioSource>();
  s.clip = std::make_shared<const engine::AudioClip>("test", 1000, std::vector<float>(1000));
  // No service exists in this test, so these calls have no backend to reach and must return
  // without starting a voice; the tick below covers the per-frame path too.
  s.Play();
  s.PlayOneShot(s.clip);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  runtime.Tick(kFrame);
  s.Stop();
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesAreHeardFromTheNextFrame) {
  AudioSource& s = Source(Clip(1.0));
  s.volume = 0.8f;
  s.Play();
  // Play already gives the voice its mix, so the gain can be read before any tick; changes made
  // later arrive with the next one.
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.8f);
  s.volume = 0.25f;
  runtime.Tick(kFrame);
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.25f);
  s.mute = true;
  runtime.Tick(kFrame);
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.f);
  EXPECT_TRUE(s.isPlaying()) << "a muted source goes on playing";
  s.mute = false;
  audio.SetMuted(true);
  runtime.Tick(kFrame);
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.f);
  audio.SetMuted(false);
  runtime.Tick(kFrame);
  // Muting leaves the volume field alone, so the gain returns to the 0.25 set earlier.
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.25f);
}

TEST_F(AudioSourceTest, APositionedSoundFadesWithDistanceAndPansTowardItsSideEveryFrame) {
  engine::Object& ears = runtime.CreateObject("Camera");
  ears.AddComponent<engine::AudioListener>();
  AudioSource& s = Source(Clip(5.0));
  s.spatialBlend = 1.f;
  s.minDistance = 1.f;
  s.transform().SetPosition({4.f, 0.f, 0.f});
  s.Play();
  // The attenuation is minDistance over distance, 1 / 4 = 0.25 at full volume, and a source
  // straight along +x is panned fully right.
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.25f);
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->pan, 1.f);

  s.transform().SetPosition({0.f, 0.f, -2.f});
  runtime.Tick(kFrame);
  // The distance is now 2, so the gain is 1 / 2, and a source on the listener's z axis has no side
  // to pan to.
  EXPECT_FLOAT_EQ(backend.MixOf(s.voice())->gain, 0.5f);
  EXPECT_NEAR(backend.MixOf(s.voice())->pan, 0.f, 1e-6f);

  // Half a turn about the vertical axis swaps left and right, so a source at +x now pans to -1.
  ears.transform().SetEulerAngles({0.f, 180.f, 0.f});
  s.transform().SetPosition({2.f, 0.f, 0.f});
  runtime.Tick(kFrame);
  EXPECT_NEAR(backend.MixOf(s.voice())->pan, -1.f, 1e-5f) << "turned round, the listener hears it on the left";
}

}  // namespace
