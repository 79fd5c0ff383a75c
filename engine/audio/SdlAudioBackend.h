#pragma once
// The audio device through SDL2_mixer: one mixer channel per voice, more channels allocated as
// more sounds play at once. Clips are converted to the device's format once per clip and pitch.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class SdlAudioBackend : public AudioBackend {
 public:
  struct OpenResult {
    std::unique_ptr<SdlAudioBackend> backend;  // null when no device opened
    std::string message;                       // why not, or which device format opened
    // After a failed open, SDL's audio subsystem is left up until this goes (see Open).
    std::shared_ptr<void> subsystem;
  };

  static constexpr int kInitialChannels = 16;
  static constexpr int kMaxChannels = 256;

  // Opens the default audio device (SDL_InitSubSystem(SDL_INIT_AUDIO), Mix_OpenAudio), loading
  // SDL2_mixer first if no device was opened before.
  static OpenResult Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view Name() const override { return "sdl2-mixer"; }
  VoiceId Start(const VoiceStart& start) override;
  void SetMix(VoiceId voice, VoiceMix mix) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  int channelCount() const override { return static_cast<int>(generations_.size()); }

 private:
  struct DeviceFormat {
    int frequency = 0;
    unsigned short format = 0;
    int channels = 0;
  };
  // A clip converted for the device at one playback rate; the chunk points into bytes.
  struct Converted {
    AudioClipPtr clip;  // keeps the clip (and so the key's address) alive
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  SdlAudioBackend(const MixerLibrary& mix, DeviceFormat device);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
  int FreeChannel();
  bool Owns(VoiceId voice) const;
  void ApplyMix(int channel, VoiceMix mix);

  const MixerLibrary& mix_;
  DeviceFormat device_;
  std::map<std::pair<const AudioClip*, int>, Converted> chunks_;  // by clip and source rate (Hz)
  std::vector<std::uint32_t> generations_;                        // per channel: its latest voice
  std::vector<char> paused_;                                      // per channel: paused by us
  std::uint32_t nextGeneration_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine
