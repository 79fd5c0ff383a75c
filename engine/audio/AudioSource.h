#pragma once
// A sound emitter on a scene object: plays its clip (and one-shots beside it) through the audio
// service's backend, flat or positioned against the listener. Volumes 0..1, pitch as speed.

#include <cstdint>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/Component.h"

namespace engine {

class AudioService;

class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 3.f;

  AudioClipPtr clip;
  float volume = 1.f;        // 0..1; changes are heard from the next frame
  float pitch = 1.f;         // playback speed, taken when a sound starts [Limits: kMinPitch..kMaxPitch]
  bool loop = false;         // whether Play() repeats the clip, taken when it starts
  bool mute = false;         // a muted source goes on playing, silently
  bool playOnAwake = true;   // plays clip whenever the source is enabled
  float spatialBlend = 0.f;  // 0: flat, heard the same everywhere; 1: positioned and attenuated
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.f;    // world units
  float maxDistance = 500.f;  // world units

  // Plays clip from its start, replacing what Play() played before; one-shots go on.
  void Play();
  // Stops everything the source plays, one-shots included.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once beside whatever the source plays, at volume × volumeScale.
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1.f);
  // True while the clip or a one-shot is heard (not while paused); answered by every backend.
  bool isPlaying() const;
  // The voice that Play() started (empty before, and after Stop()), for tools and tests.
  VoiceId voice() const { return main_; }

  // The service calls this every frame with the listener of the frame (nullptr: none): brings the
  // sounding voices up to date with volume, mute and position. False once nothing of this is live.
  bool RefreshMix(AudioService& service, const ListenerPose* listener);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shot {
    VoiceId voice;
    float volumeScale = 1.f;
    VoiceMix mix;  // as last given to the backend
  };
  VoiceMix BaseMix(const AudioService& service, const ListenerPose* listener) const;
  VoiceMix BaseMix(const AudioService& service) const;
  static VoiceMix Scaled(VoiceMix mix, float scale);
  // The service that started the voices, if it is still the current one.
  AudioService* VoiceService() const;
  void Forget();

  VoiceId main_;
  VoiceMix mainMix_;  // as last given to the backend
  std::vector<Shot> shots_;
  std::uint64_t serviceSerial_ = 0;

 public:
  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
