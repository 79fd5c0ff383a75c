// The SDL2_mixer backend on SDL's dummy audio driver (a device that plays into nothing, so these
// run anywhere): voices start, pause, resume and stop, and channels grow with the voices.

#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/ClipSynthesis.h"

namespace {

using engine::SdlAudioBackend;
using engine::VoiceState;

// Starts voices on the SDL mixer backend and checks their states, channels and ids. SetUp opens a
// new backend for each test and skips the test when none opens, so the test bodies can use the
// pointer without checking it. The voices under test come from Loop, which repeats one synthesized
// clip at a chosen pitch.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be named before Open, because SDL reads this variable when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioBackend::OpenResult opened = SdlAudioBackend::Open();
    if (!opened.backend) GTEST_SKIP() << "no SDL dummy audio device: " << opened.message;
    backend = std::move(opened.backend);
  }
  void TearDown() override {
    // The backend goes first, so the device is closed while the environment is still the one it
    // was opened in.
    backend.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  // Loops never end by themselves, so no test depends on how fast the device plays.
  engine::VoiceId Loop(float pitch = 1.f) { return backend->Start({clip, {}, pitch, true}); }

  std::unique_ptr<SdlAudioBackend> backend;
  engine::AudioClipPtr clip = engine::SynthesizeStandardClip("coin");
};

TEST_F(SdlAudioBackendTest, AVoicePlaysPausesResumesAndStops) {
  const engine::VoiceId voice = Loop();
  ASSERT_TRUE(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::Playing);
  backend->SetMix(voice, {0.5f, -0.5f});
  backend->Pause(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::Paused);
  backend->Resume(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::Playing);
  backend->Stop(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::Stopped);
}

TEST_F(SdlAudioBackendTest, MoreVoicesThanChannelsAllocateMoreChannels) {
  std::vector<engine::VoiceId> voices;
  // One voice more than the initial channels can hold. Even turns use pitch 1.5 and odd ones pitch
  // 1, so growth is tried with both.
  for (int i = 0; i < SdlAudioBackend::kInitialChannels + 1; ++i) voices.push_back(Loop(i % 2 ? 1.f : 1.5f));
  EXPECT_GT(backend->channelCount(), SdlAudioBackend::kInitialChannels);
  for (const auto& v : voices) EXPECT_EQ(backend->State(v), VoiceState::Playing);
}

TEST_F(SdlAudioBackendTest, AStoppedVoicesChannelGoesToTheNextVoiceAndTheOldIdReadsStopped) {
  const engine::VoiceId first = Loop();
  backend->Stop(first);
  const engine::VoiceId second = Loop();
  // The slot is reused, so an id must carry more than its slot; that is how the first id can read
  // Stopped while the second one plays in the same place.
  EXPECT_EQ(second.slot, first.slot);
  EXPECT_EQ(backend->State(first), VoiceState::Stopped);
  backend->Stop(first);
  EXPECT_EQ(backend->State(second), VoiceState::Playing) << "stopping an old id leaves the new voice alone";
}

TEST_F(SdlAudioBackendTest, AnEmptyOrMissingClipStartsNoVoice) {
  auto empty = std::make_shared<const engine::AudioClip>("empty", 44100, std::vector<float>{});
  // A clip without samples and a null clip both give an id that converts to false, which is how a
  // caller learns that nothing started.
  EXPECT_FALSE(backend->Start({empty, {}, 1.f, false}));
  EXPECT_FALSE(backend->Start({nullptr, {}, 1.f, false}));
}

}  // namespace
