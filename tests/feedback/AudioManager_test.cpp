// The scene's sound player: pools per category that grow only with simultaneous sounds, stopping
// only loops, the listener-area test of positioned plays, one manager per scene, the sound switch.

#include "game/feedback/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/feedback/HyperAudioEvent_Simple.h"
#include "game/feedback/HyperAudioEvent_loop.h"
#include "support/AudioFixture.h"

namespace {

using engine::AudioSource;
using game::AudioManager;
using game::ClipType;

class AudioManagerTest : public testsupport::AudioFixture {
 protected:
  // The default area of 0 by 0 leaves both axes unlimited, so tests that don't concern position
  // can ignore it.
  AudioManager& CreateManager(engine::Vec2 area = {0.f, 0.f}) {
    return AddComponent<AudioManager>(CreateObject("AudioManager"), [&](AudioManager& m) { m.ListenerArea = area; });
  }
  engine::Object& CreateListener(engine::Vec3 at) {
    engine::Object& camera = CreateObject("Camera");
    camera.transform().SetPosition(at);
    camera.AddComponent<engine::AudioListener>();
    return camera;
  }
  // Counts a category that has never played, or whose pool pointer is empty, as 0. The lookup uses
  // find, so asking does not add an entry to Sources.
  std::size_t PoolSize(const AudioManager& m, ClipType type) const {
    auto it = m.Sources.find(type);
    return it == m.Sources.end() || !it->second ? 0 : it->second->AllSource.size();
  }

  engine::AudioClipPtr shortClip = Clip("short", 0.2);
  engine::AudioClipPtr longClip = Clip("long", 1.0);
};

// A pool grows only when no source in it is idle. The second play overlaps the first and needs a
// new source; the third finds both idle and takes the earliest.
TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndALaterSoundReusesTheFirstSourceMade) {
  AudioManager& manager = CreateManager();
  AudioSource* first = AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false);
  AudioSource* second = AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(PoolSize(manager, ClipType::sfx), 2u);

  // Longer than the 0.2 s clip, so both sources have finished.
  Seconds(0.3f);
  AudioSource* third = AudioManager::PlayClip(longClip, ClipType::sfx, 0.7f, false);
  EXPECT_EQ(third, first);
  EXPECT_EQ(PoolSize(manager, ClipType::sfx), 2u);
  // A reused source must take on the new play's clip and volume, with nothing left from the sound
  // before.
  EXPECT_EQ(third->clip, longClip);
  EXPECT_FLOAT_EQ(third->volume, 0.7f);
  EXPECT_TRUE(third->isPlaying());
}

TEST_F(AudioManagerTest, EachCategoryHasItsOwnPoolOnAChildObjectNamedAfterIt) {
  AudioManager& manager = CreateManager();
  AudioManager::PlayClip(longClip, ClipType::sfx, 1.f, false);
  AudioManager::PlayClip(longClip, ClipType::music, 1.f, true);
  // Asserted before the lookups below, since operator[] on a missing category would add an empty
  // entry, which they would then dereference.
  ASSERT_EQ(manager.Sources.size(), 2u);
  EXPECT_EQ(manager.Sources[ClipType::music]->object().name(), "music");
  EXPECT_EQ(manager.Sources[ClipType::sfx]->object().name(), "sfx");
  EXPECT_EQ(manager.Sources[ClipType::sfx]->object().parent(), &manager.object());
  EXPECT_EQ(PoolSize(manager, ClipType::sfx), 1u);
  EXPECT_EQ(PoolSize(manager, ClipType::music), 1u);
}

// StopSource acts only on a looping source. The one-shot lasts 1 s and is still busy at the end,
// so the last play can only reuse the stopped loop's source or grow the pool to three.
TEST_F(AudioManagerTest, StoppingAffectsLoopsOnlyAndAStoppedLoopsSourceIsReused) {
  AudioManager& manager = CreateManager();
  AudioSource* shot = AudioManager::PlayClip(longClip, ClipType::sfx, 1.f, false);
  AudioManager::StopSource(ClipType::sfx, shot);
  EXPECT_TRUE(shot->isPlaying()) << "a one-shot is left to finish";

  AudioSource* loop = AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, true);
  // Past the 0.2 s length of the clip, so a source still playing must be looping.
  Seconds(0.5f);
  EXPECT_TRUE(loop->isPlaying());
  AudioManager::StopSource(ClipType::sfx, loop);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false), loop);
  EXPECT_EQ(PoolSize(manager, ClipType::sfx), 2u);
}

// An event keeps a reference to the source it started, but the pool may hand that source to
// another sound later. StopAudio and SetVolume must then leave it alone.
TEST_F(AudioManagerTest, StoppingALoopEventWhoseSourceWentToAnotherClipLeavesThatSourcePlaying) {
  CreateManager();
  auto& music = CreateAsset<game::HyperAudioEvent_loop>("audio/music");
  music.clip = longClip;
  music.PlayClip();
  AudioSource* source = music.cachedSource.get();
  ASSERT_NE(source, nullptr);
  AudioManager::StopSource(ClipType::sfx, source);  // the loop ends; its source is idle again
  // Started as a loop on purpose: StopSource spares one-shots anyway, so only a loop shows that
  // the event itself noticed the change of clip.
  AudioSource* reused = AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, true);
  ASSERT_EQ(reused, source);

  music.StopAudio();
  music.SetVolume(0.1f);
  EXPECT_TRUE(reused->isPlaying());
  EXPECT_FLOAT_EQ(reused->volume, 1.f);
}

TEST_F(AudioManagerTest, ALoopEventStopsAndRelevelsTheLoopItStarted) {
  CreateManager();
  auto& music = CreateAsset<game::HyperAudioEvent_loop>("audio/music");
  music.clip = shortClip;
  music.clipType = ClipType::music;
  music.PlayClip();
  AudioSource* source = music.cachedSource.get();
  // Five times the clip's length, so only a loop can still be playing.
  Seconds(1.f);
  ASSERT_TRUE(source->isPlaying());
  music.SetVolume(0.3f);
  // No frame runs in between: the new level reaches the source at once.
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  music.StopAudio();
  EXPECT_FALSE(source->isPlaying());
}

// The area is a rectangle around the listener on the ground; 0 leaves an axis unlimited.
TEST_F(AudioManagerTest, APositionedSoundPlaysOnlyInsideTheAreaAroundTheListener) {
  // The area gives full widths, x across and y along world z. Around the listener at (10, 5, 10),
  // 20 by 30 covers x from 0 to 20 and z from -5 to 25. So (19, 40, 24) plays, its height ignored,
  // while x of 21 and z of 26 each fall 1 outside. In the last case z is unlimited and only x
  // counts.
  const struct {
    engine::Vec2 area;
    engine::Vec3 at;
    bool plays;
  } cases[] = {
      {{0.f, 0.f}, {500.f, 0.f, -900.f}, true}, {{20.f, 30.f}, {19.f, 40.f, 24.f}, true},
      {{20.f, 30.f}, {21.f, 0.f, 10.f}, false}, {{20.f, 30.f}, {10.f, 0.f, 26.f}, false},
      {{20.f, 0.f}, {15.f, 0.f, 900.f}, true},
  };
  CreateListener({10.f, 5.f, 10.f});
  for (const auto& c : cases) {
    AudioManager& manager = CreateManager(c.area);
    AudioSource* played = AudioManager::PlayClip(shortClip, ClipType::sfx, c.at, 1.f, false);
    EXPECT_EQ(played != nullptr, c.plays)
        << "area " << c.area.x << "x" << c.area.y << " at " << c.at.x << "," << c.at.z;
    // The next case needs its own manager, and a second one would remove itself while this one
    // lives. It has to go at once, not at the end of a frame.
    DestroyNow(manager.object());
  }
}

// The area here is unlimited, yet a positioned play still needs a listener to measure from.
// Callers must expect nullptr even when a manager exists.
TEST_F(AudioManagerTest, WithoutAListenerAPositionedSoundPlaysNothingButAPlainOneStillPlays) {
  CreateManager();
  EXPECT_EQ(AudioManager::PlayClip(shortClip, ClipType::sfx, engine::Vec3{0.f}, 1.f, false), nullptr);
  EXPECT_NE(AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false), nullptr);
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItsOwnObjectAndPlaysGoThroughTheFirst) {
  AudioManager& first = CreateManager();
  AudioManager& second = CreateManager();
  // Taken while the second object still exists. After the frame the plain reference may no longer
  // be used, but the Ref can be tested and reads empty once its object has gone.
  engine::Ref<engine::Object> secondObject(second.object());
  Frame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(AudioManager::instance.get(), &first);
  AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false);
  // The pool appears in the first manager, so the static PlayClip was served by it.
  EXPECT_EQ(first.Sources.size(), 1u);
}

// Covers both ways to have no manager: none made yet, and one destroyed. Playing is then harmless
// but gives no source, so callers must check the result, and an event's cachedSource stays empty.
TEST_F(AudioManagerTest, WithoutAManagerPlaysReturnNothingAndStopsDoNothing) {
  auto& event = CreateAsset<game::HyperAudioEvent_Simple>("audio/coin");
  event.clip = shortClip;
  event.PlayClip();
  EXPECT_FALSE(event.cachedSource);
  EXPECT_EQ(AudioManager::PlayClip(shortClip, ClipType::music, 1.f, true), nullptr);
  AudioManager::StopSource(ClipType::music, nullptr);

  AudioManager& manager = CreateManager();
  DestroyNow(manager.object());
  // The static instance outlasts any one manager, so it must read empty here for the next play to
  // return nullptr.
  EXPECT_FALSE(AudioManager::instance);
  EXPECT_EQ(AudioManager::PlayClip(shortClip, ClipType::sfx, 1.f, false), nullptr);
}

// The switch changes the gain sent to the backend, not the playback, so the loop needs no restart
// and returns to its own 0.6 when sound comes back.
TEST_F(AudioManagerTest, TheSettingsSoundSwitchSilencesEverySoundWhileItIsOff) {
  CreateManager();
  AudioSource* loop = AudioManager::PlayClip(longClip, ClipType::music, 0.6f, true);
  game::Setting::isSoundOn = false;
  // The mix is read after a frame, which carries the changed switch to the backend.
  Frame();
  EXPECT_FLOAT_EQ(backend.MixOf(loop->voice())->gain, 0.f);
  EXPECT_TRUE(loop->isPlaying()) << "the loop runs on, unheard";
  game::Setting::isSoundOn = true;
  Frame();
  EXPECT_FLOAT_EQ(backend.MixOf(loop->voice())->gain, 0.6f);
}

}  // namespace
