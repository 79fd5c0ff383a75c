// The synthesized clips: every one is audible, within full scale, the same on every run, distinct
// from the others; one-shots start and end at rest, and the music loop has no seam.

#include "engine/audio/ClipSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"

namespace {

using engine::AudioClipPtr;

// Synthesis is done once for the tests that only look at the clips: the standard library's.
AudioClipPtr Standard(std::string_view name) { return engine::AudioClipLibrary::Standard().Find(name); }

float Peak(const engine::AudioClip& c) {
  float p = 0.f;
  for (float s : c.samples()) p = std::max(p, std::abs(s));
  return p;
}

double Rms(const engine::AudioClip& c) {
  double sum = 0.0;
  for (float s : c.samples()) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(c.sampleCount()));
}

TEST(ClipSynthesis, EveryStandardClipIsAudibleAndWithinFullScale) {
  ASSERT_EQ(engine::StandardClipNames().size(), 14u);
  for (std::string_view name : engine::StandardClipNames()) {
    const AudioClipPtr clip = Standard(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), engine::kSynthSampleRate);
    EXPECT_GT(clip->length(), 0.05) << name;
    EXPECT_LT(clip->length(), name == "music" ? 30.0 : 2.0) << name;
    EXPECT_LE(Peak(*clip), 1.f) << name;
    EXPECT_GT(Peak(*clip), 0.3f) << name;
    EXPECT_GT(Rms(*clip), 0.02) << name << " is nearly silent";
  }
}

TEST(ClipSynthesis, MakingAClipAgainGivesTheSameSamples) {
  for (std::string_view name : engine::StandardClipNames()) {
    const AudioClipPtr a = Standard(name);
    const AudioClipPtr b = engine::SynthesizeStandardClip(name);
    ASSERT_NE(a, b);
    ASSERT_EQ(a->sampleCount(), b->sampleCount()) << name;
    EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin())) << name;
  }
}

// Two clips count as the same sound when they have the same length and nearly the same samples.
TEST(ClipSynthesis, NoTwoClipsSoundTheSame) {
  std::vector<AudioClipPtr> clips;
  for (std::string_view name : engine::StandardClipNames()) clips.push_back(Standard(name));
  for (std::size_t i = 0; i < clips.size(); ++i)
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      if (clips[i]->sampleCount() != clips[j]->sampleCount()) continue;
      float largest = 0.f;
      for (std::size_t k = 0; k < clips[i]->sampleCount(); ++k)
        largest = std::max(largest, std::abs(clips[i]->samples()[k] - clips[j]->samples()[k]));
      EXPECT_GT(largest, 0.1f) << clips[i]->name() << " and " << clips[j]->name();
    }
}

TEST(ClipSynthesis, OneShotsStartAndEndAtRestSoTheyDoNotClick) {
  for (std::string_view name : engine::StandardClipNames()) {
    if (name == "music") continue;
    const AudioClipPtr clip = Standard(name);
    EXPECT_EQ(clip->samples().front(), 0.f) << name;
    EXPECT_LT(std::abs(clip->samples().back()), 1e-3f) << name;
  }
}

// A click is a jump far larger than the waveform's ordinary steps; the step from the last sample
// back to the first must be an ordinary one.
TEST(ClipSynthesis, TheMusicLoopJoinsItsEndToItsStartWithoutAJump) {
  const AudioClipPtr music = Standard("music");
  const auto s = music->samples();
  EXPECT_GE(music->length(), 4.0);
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  const float ordinary = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(s.front() - s.back()), ordinary);
  EXPECT_GT(std::abs(s.front()) + std::abs(s.back()), 0.f) << "the loop is not simply silent at its seam";
}

TEST(ClipSynthesis, TheStandardLibraryNamesEveryClipAndNothingElse) {
  const engine::AudioClipLibrary& library = engine::AudioClipLibrary::Standard();
  EXPECT_EQ(library.size(), engine::StandardClipNames().size());
  for (std::string_view name : engine::StandardClipNames()) EXPECT_NE(library.Find(name), nullptr) << name;
  EXPECT_EQ(library.Find("trumpet"), nullptr);
  EXPECT_EQ(engine::SynthesizeStandardClip("trumpet"), nullptr);
  // The library hands out one shared clip per name.
  EXPECT_EQ(library.Find("coin"), library.Find("coin"));
}

// A clip made on first play knows its length before a sample of it exists, and its samples are
// the ones synthesis makes at once.
TEST(ClipSynthesis, AClipMadeOnFirstPlayKnowsItsLengthAndMakesTheSameSamples) {
  for (std::string_view name : {"button", "music"}) {
    const AudioClipPtr later = engine::StandardClip(name);
    const AudioClipPtr now = engine::SynthesizeStandardClip(name);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->sampleCount(), now->sampleCount()) << name;
    EXPECT_DOUBLE_EQ(later->length(), now->length()) << name;
    const auto a = later->samples(), b = now->samples();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << name;
  }
  EXPECT_EQ(engine::StandardClip("trumpet"), nullptr);
}

}  // namespace
