/*
 * Polls the keyboard each frame and drives two assigned audio events, keeping its own copy of the
 * loop's volume between key presses.
 */
#include "game/feedback/AudioTest.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Input.h"

namespace game {

void AudioTest::Update() {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::Space) && testEvent) testEvent->PlayClip();
  // Space works without a loop event; the keys below need one.
  if (!loopEvent) return;
  if (Input::GetKeyDown(Key::B)) loopEvent->PlayClip();
  if (Input::GetKeyDown(Key::N)) loopEvent->StopAudio();
  // Both arrows in one frame cancel out to 0; from 0.95, Up gives 1.05, which is clamped to 1.
  const float step = (Input::GetKeyDown(Key::Up) ? 0.1f : 0.f) - (Input::GetKeyDown(Key::Down) ? 0.1f : 0.f);
  if (step != 0.f) {
    loopVolume = std::clamp(loopVolume + step, 0.f, 1.f);
    loopEvent->SetVolume(loopVolume);
  }
}

void AudioTest::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AudioTest>("AudioTest")
      .Fields("testEvent", &AudioTest::testEvent, "loopEvent", &AudioTest::loopEvent, "loopVolume",
              &AudioTest::loopVolume);
}

}  // namespace game
