// Opening the audio of a run: headless runs and machines whose device does not open both get the
// null backend, which keeps time, so the game carries on the same way.

#include "engine/audio/AudioService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace {

using engine::AudioService;

// Opens the audio service for a headless run and for a device that fails to open, then plays a
// sound on what came back. Both tests expect a usable service on the null backend and tell the two
// cases apart by the status. They share this helper, whose 100 samples at 1000 Hz last 0.1 s, so
// seven ticks of 1/60 s, about 0.117 s, pass the end of the clip.
void ExpectSilentButTimed(engine::Runtime& runtime) {
  engine::AudioSource& s = runtime.CreateObject("Speaker").AddComponent<engine::AudioSource>();
  s.clip = std::make_shared<const engine::AudioClip>("beep", 1000, std::vector<float>(100));
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  for (int i = 0; i < 7; ++i) runtime.Tick(1.f / 60.f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioService, AHeadlessRunOpensNoDeviceAndPlaysOnTheNullBackend) {
  engine::Runtime runtime;
  AudioService::OpenResult opened = AudioService::Open(runtime, AudioService::Output::None);
  ASSERT_NE(opened.service, nullptr);
  EXPECT_EQ(opened.status, AudioService::OpenStatus::Headless);
  EXPECT_EQ(opened.service->backend().Name(), "null");
  EXPECT_EQ(AudioService::Current(), opened.service.get());
  ExpectSilentButTimed(runtime);
  opened.service.reset();
  EXPECT_EQ(AudioService::Current(), nullptr);
}

TEST(AudioService, ADeviceThatDoesNotOpenFallsBackToTheNullBackend) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Runtime runtime;
  AudioService::OpenResult opened = AudioService::Open(runtime, AudioService::Output::Device);
  // Cleared before the assertions, since a failing ASSERT leaves the test at once and the bad
  // driver name would then reach later tests.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(opened.service, nullptr);
  EXPECT_EQ(opened.status, AudioService::OpenStatus::NoDevice);
  EXPECT_FALSE(opened.message.empty());
  EXPECT_EQ(opened.service->backend().Name(), "null");
  ExpectSilentButTimed(runtime);
}

}  // namespace
