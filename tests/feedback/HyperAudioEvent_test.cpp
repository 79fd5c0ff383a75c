// Sound events: which clip each kind picks, the volume drawn from its range, and the source that
// the latest play returned.

#include "game/feedback/HyperAudioEvent.h"

#include <gtest/gtest.h>

#include <set>

#include "game/feedback/AudioManager.h"
#include "game/feedback/HyperAudioEvent_Random.h"
#include "game/feedback/HyperAudioEvent_Sequenced.h"
#include "game/feedback/HyperAudioEvent_Simple.h"
#include "game/feedback/HyperAudioEvent_loop.h"
#include "support/AudioFixture.h"

namespace {

using game::AudioManager;

// The fixture sets up an AudioManager first, and each test then creates a sound event, gives it
// clips and calls PlayClip. The event picks the clip and the volume, and keeps the source of that
// play in cachedSource, where the tests read the result. That reference belongs to the event, not
// to the caller, and the next play replaces it, so it has to be read straight after the play it
// describes.
class HyperAudioEventTest : public testsupport::AudioFixture {
 protected:
  HyperAudioEventTest() { AddComponent<AudioManager>(CreateObject("AudioManager")); }

  engine::AudioClipPtr a = Clip("a", 0.1);
  engine::AudioClipPtr b = Clip("b", 0.1);
  engine::AudioClipPtr c = Clip("c", 0.1);
};

TEST_F(HyperAudioEventTest, ASequencedEventPlaysItsClipsInOrderAndWrapsAround) {
  auto& steps = CreateAsset<game::HyperAudioEvent_Sequenced>("audio/steps");
  steps.clips = {a, b};
  std::vector<engine::AudioClipPtr> played;
  for (int i = 0; i < 3; ++i) {
    steps.PlayClip();
    played.push_back(steps.cachedSource->clip);
  }
  EXPECT_EQ(played, (std::vector<engine::AudioClipPtr>{a, b, a}));
}

TEST_F(HyperAudioEventTest, ARandomEventPicksEveryOneOfItsClipsInTime) {
  auto& hits = CreateAsset<game::HyperAudioEvent_Random>("audio/hits");
  hits.clips = {a, b, c};
  std::set<engine::AudioClipPtr> heard;
  // If the draws are even and independent, the chance that 60 of them miss a given clip is
  // (2/3)^60, about 3 in 100 billion.
  for (int i = 0; i < 60; ++i) {
    hits.PlayClip();
    heard.insert(hits.cachedSource->clip);
  }
  EXPECT_EQ(heard, (std::set<engine::AudioClipPtr>{a, b, c}));
}

TEST_F(HyperAudioEventTest, TheVolumeIsDrawnFromTheRangeOnEveryPlayBothEndsIncluded) {
  auto& coin = CreateAsset<game::HyperAudioEvent_Simple>("audio/coin");
  coin.clip = a;
  // Equal ends leave one possible volume, so the value handed to the source can be checked
  // exactly.
  coin.volumeRange = {0.5f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    coin.PlayClip();
    EXPECT_FLOAT_EQ(coin.cachedSource->volume, 0.5f);
  }
  coin.volumeRange = {0.2f, 0.8f};
  std::set<float> volumes;
  for (int i = 0; i < 20; ++i) {
    const float v = coin.volume();
    EXPECT_GE(v, 0.2f);
    EXPECT_LE(v, 0.8f);
    volumes.insert(v);
  }
  // More than ten different values in twenty draws rule out a volume that is picked once and then
  // reused.
  EXPECT_GT(volumes.size(), 10u);
}

TEST_F(HyperAudioEventTest, EveryUserOfAnEventSharesTheSourceOfItsLatestPlay) {
  auto& coin = CreateAsset<game::HyperAudioEvent_Simple>("audio/coin");
  coin.clip = a;
  coin.PlayClip();
  // Kept as a plain pointer for the comparison below, since the skipped play clears cachedSource.
  engine::AudioSource* first = coin.cachedSource.get();
  coin.PlayClip(engine::Vec3{0.f});  // no listener: skipped
  EXPECT_FALSE(coin.cachedSource) << "a skipped play leaves nothing cached";
  coin.PlayClip();
  EXPECT_NE(coin.cachedSource.get(), first) << "the first is still playing, so a second source plays";
}

TEST_F(HyperAudioEventTest, AnEventWithNoClipsPlaysNothing) {
  auto& empty = CreateAsset<game::HyperAudioEvent_Random>("audio/empty");
  empty.PlayClip();
  // Even without a clip the play yields a source, so a caller may find cachedSource set and
  // silent.
  ASSERT_TRUE(empty.cachedSource);
  EXPECT_FALSE(empty.cachedSource->isPlaying());
  auto& emptySteps = CreateAsset<game::HyperAudioEvent_Sequenced>("audio/emptySteps");
  emptySteps.PlayClip();
  EXPECT_FALSE(emptySteps.cachedSource->isPlaying());
}

TEST_F(HyperAudioEventTest, OnlyTheLoopKindLoops) {
  auto& once = CreateAsset<game::HyperAudioEvent_Simple>("audio/once");
  auto& loop = CreateAsset<game::HyperAudioEvent_loop>("audio/loop");
  once.clip = a;
  loop.clip = a;
  once.PlayClip();
  loop.PlayClip();
  EXPECT_FALSE(once.cachedSource->loop);
  EXPECT_TRUE(loop.cachedSource->loop);
  // Five times the 0.1 s length of the clip, so only a looping source can still be playing.
  Seconds(0.5f);
  EXPECT_FALSE(once.cachedSource->isPlaying());
  EXPECT_TRUE(loop.cachedSource->isPlaying());
}

}  // namespace
