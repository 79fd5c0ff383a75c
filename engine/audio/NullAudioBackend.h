#pragma once
// A silent audio backend for headless runs and machines without an audio device. It keeps time
// like a device would: a voice plays for its clip's length (divided by its pitch) on the clock.

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  // clock: seconds now; the runtime's unscaled time, so sounds end as they would on a device.
  explicit NullAudioBackend(std::function<double()> clock);

  std::string_view Name() const override { return "null"; }
  VoiceId Start(const VoiceStart& start) override;
  void SetMix(VoiceId voice, VoiceMix mix) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  int channelCount() const override { return static_cast<int>(voices_.size()); }

  // What a live (playing or paused) voice would sound like, for tests; nothing once it stopped.
  std::optional<VoiceMix> MixOf(VoiceId voice) const;
  // The clip of a live voice, or null.
  AudioClipPtr ClipOf(VoiceId voice) const;

 private:
  struct Voice {
    std::uint32_t generation = 0;
    AudioClipPtr clip;
    VoiceMix mix;
    bool loop = false;
    bool stopped = true;
    bool paused = false;
    double endTime = 0.0;    // clock seconds; ignored while looping
    double remaining = 0.0;  // seconds left when paused
  };
  const Voice* Live(VoiceId voice) const;
  Voice* Live(VoiceId voice) { return const_cast<Voice*>(static_cast<const NullAudioBackend*>(this)->Live(voice)); }

  std::function<double()> clock_;
  std::vector<Voice> voices_;
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine
