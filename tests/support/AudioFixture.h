#pragma once
// A test fixture for sound: the framework fixture plus an audio service on the null backend, whose
// clock is the runtime's, so sounds end after their length of stepped frames. Clips of any length
// are made on the spot; the settings switches start (and end) on.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/framework/Setting.h"
#include "support/FrameworkFixture.h"

namespace testsupport {

class AudioFixture : public FrameworkFixture {
 protected:
  AudioFixture() { ResetSwitches(); }
  ~AudioFixture() override { ResetSwitches(); }

  // A silent clip of that many seconds at 1 kHz.
  static engine::AudioClipPtr Clip(std::string name, double seconds) {
    return std::make_shared<const engine::AudioClip>(
        std::move(name), 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000 + 0.5)));
  }

 private:
  static void ResetSwitches() {
    game::Setting::isSoundOn = true;
    game::Setting::isVibrationOn = true;
  }
  // Declared first: the members below are made from it.
  std::unique_ptr<engine::NullAudioBackend> ownedBackend_ =
      std::make_unique<engine::NullAudioBackend>([this] { return runtime.time().unscaledTime(); });

 protected:
  engine::NullAudioBackend& backend = *ownedBackend_;
  engine::AudioService audio{runtime, std::move(ownedBackend_)};
};

}  // namespace testsupport
