#pragma once
// The audio output behind audio sources: voices that play clips at a gain and a stereo pan.
// Implementations: the SDL2_mixer device (SdlAudioBackend) and a silent one (NullAudioBackend).

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// One started sound. Empty (generation 0) when nothing started; a voice that ended reads Stopped.
struct VoiceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

// How a voice is heard: gain 0..1 (volume, mute and distance together), pan -1 (left) .. 1 (right).
struct VoiceMix {
  float gain = 1.f;
  float pan = 0.f;
  bool operator==(const VoiceMix&) const = default;
};

struct VoiceStart {
  AudioClipPtr clip;
  VoiceMix mix;
  float pitch = 1.f;  // playback speed; 2 is an octave up and half as long [Limits: > 0]
  bool loop = false;
};

enum class VoiceState { Playing, Paused, Stopped };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // "sdl2-mixer" or "null", for logs.
  virtual std::string_view Name() const = 0;
  // Starts a voice from the clip's beginning; an empty id when it cannot (no clip, no voice left).
  virtual VoiceId Start(const VoiceStart& start) = 0;
  virtual void SetMix(VoiceId voice, VoiceMix mix) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Stopped once the voice has ended, was stopped, or its place went to a newer voice.
  virtual VoiceState State(VoiceId voice) const = 0;
  // Voices that can play at once now; more are made as they are needed.
  virtual int channelCount() const = 0;
};

}  // namespace engine
