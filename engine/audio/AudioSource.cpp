/*
 * Turns a source's settings into backend voices: one main voice for Play() and a list of one-shots
 * beside it. Starting a sound records the voice, the mix sent with it and the serial of the
 * current service, then has the service track the source. From then on the service calls
 * RefreshMix each frame, which drops stopped voices and sends changed mixes, until it returns
 * false. Stored voice ids have meaning only while the serial matches, so each use of them checks
 * it first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Transform.h"

namespace engine {

AudioService* AudioSource::VoiceService() const {
  AudioService* service = AudioService::Current();
  // Serials are compared rather than pointers, since a later service could occupy the same
  // address. The initial serial 0 matches no service, as numbering starts at 1.
  return service && service->serial() == serviceSerial_ ? service : nullptr;
}

// Voices belong to the service that started them; under another service they are simply gone.
void AudioSource::Forget() {
  main_ = {};
  shots_.clear();
}

VoiceMix AudioSource::BaseMix(const AudioService& service, const ListenerPose* listener) const {
  if (mute || service.muted()) return {0.f, 0.f};
  // A flat source needs neither its position nor a listener.
  if (spatialBlend <= 0.f) return {std::clamp(volume, 0.f, 1.f), 0.f};
  const Rolloff rolloff{rolloffMode, minDistance, maxDistance};
  return SpatialMix(volume, spatialBlend, rolloff, transform().position(), listener);
}

VoiceMix AudioSource::BaseMix(const AudioService& service) const {
  // Sounds start between frame refreshes, so the listener is looked up here instead of being
  // handed in.
  const std::optional<ListenerPose> listener = service.listener();
  return BaseMix(service, listener ? &*listener : nullptr);
}

VoiceMix AudioSource::Scaled(VoiceMix mix, float scale) {
  // The base gain of a flat source is already clamped: volume 2 with scale 0.5 gives 1 × 0.5 =
  // 0.5, not 1. A scale of 3 on gain 0.5 gives 1.5, cut to 1.
  mix.gain = std::clamp(mix.gain * scale, 0.f, 1.f);
  return mix;
}

void AudioSource::Play() {
  AudioService* service = AudioService::Current();
  if (!service) return;
  // This must come before the serial is overwritten; afterwards old ids would pass as voices of
  // the new service.
  if (service->serial() != serviceSerial_) Forget();
  serviceSerial_ = service->serial();
  AudioBackend& backend = service->backend();
  if (main_) backend.Stop(main_);
  mainMix_ = BaseMix(*service);
  // Pitch is clamped only for the voice, leaving the field as set: 0 starts at 0.05 and 5 at 3.
  main_ = backend.Start({clip, mainMix_, std::clamp(pitch, kMinPitch, kMaxPitch), loop});
  if (main_) service->Track(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  AudioService* service = AudioService::Current();
  if (!service || !shot) return;
  if (service->serial() != serviceSerial_) Forget();
  serviceSerial_ = service->serial();
  AudioBackend& backend = service->backend();
  // Pruning here as well as in RefreshMix keeps the list short when many shots start between
  // frames.
  std::erase_if(shots_, [&](const Shot& s) { return backend.State(s.voice) == VoiceState::Stopped; });
  const float scale = std::max(volumeScale, 0.f);
  const VoiceMix mix = Scaled(BaseMix(*service), scale);
  const VoiceId voice = backend.Start({std::move(shot), mix, std::clamp(pitch, kMinPitch, kMaxPitch), false});
  if (!voice) return;
  // The scale is kept beside the mix so that RefreshMix can derive the shot's gain again when the
  // base mix changes.
  shots_.push_back({voice, scale, mix});
  service->Track(*this);
}

void AudioSource::Stop() {
  if (AudioService* service = VoiceService()) {
    AudioBackend& backend = service->backend();
    if (main_) backend.Stop(main_);
    for (const Shot& s : shots_) backend.Stop(s.voice);
  }
  // Runs even without a matching service, so stale ids are cleared too.
  Forget();
}

void AudioSource::Pause() {
  AudioService* service = VoiceService();
  if (!service) return;
  // The ids stay stored, which is what lets UnPause() resume the same voices.
  if (main_) service->backend().Pause(main_);
  for (const Shot& s : shots_) service->backend().Pause(s.voice);
}

void AudioSource::UnPause() {
  AudioService* service = VoiceService();
  if (!service) return;
  if (main_) service->backend().Resume(main_);
  for (const Shot& s : shots_) service->backend().Resume(s.voice);
}

bool AudioSource::isPlaying() const {
  const AudioService* service = VoiceService();
  if (!service) return false;
  const AudioBackend& backend = service->backend();
  // The backend is asked directly, so the answer does not wait for the next RefreshMix.
  if (main_ && backend.State(main_) == VoiceState::Playing) return true;
  return std::any_of(shots_.begin(), shots_.end(),
                     [&](const Shot& s) { return backend.State(s.voice) == VoiceState::Playing; });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// A disabled source falls silent, as a switched-off speaker would; enabling it again starts afresh.
void AudioSource::OnDisable() { Stop(); }

bool AudioSource::RefreshMix(AudioService& service, const ListenerPose* listener) {
  if (service.serial() != serviceSerial_) return false;
  AudioBackend& backend = service.backend();
  if (main_ && backend.State(main_) == VoiceState::Stopped) main_ = {};
  std::erase_if(shots_, [&](const Shot& s) { return backend.State(s.voice) == VoiceState::Stopped; });
  // Returning false takes the source off the service's list; the next successful start puts it
  // back.
  if (!main_ && shots_.empty()) return false;
  // A device takes a lock for every change, so only changes are passed on.
  const VoiceMix mix = BaseMix(service, listener);
  if (main_ && mix != mainMix_) backend.SetMix(main_, mainMix_ = mix);
  for (Shot& s : shots_)
    if (const VoiceMix scaled = Scaled(mix, s.volumeScale); scaled != s.mix) backend.SetMix(s.voice, s.mix = scaled);
  return true;
}

void AudioSource::RegisterClass(ClassRegistry& registry) {
  EnumRegistry::Global().Register<AudioRolloffMode>(
      "AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}});
  // Only settings are registered; voice ids, sent mixes and the serial belong to a running service
  // and are left out.
  registry.Register<AudioSource>("AudioSource")
      .Fields("clip", &AudioSource::clip, "volume", &AudioSource::volume, "pitch", &AudioSource::pitch, "loop",
              &AudioSource::loop, "mute", &AudioSource::mute, "playOnAwake", &AudioSource::playOnAwake, "spatialBlend",
              &AudioSource::spatialBlend, "rolloffMode", &AudioSource::rolloffMode, "minDistance",
              &AudioSource::minDistance, "maxDistance", &AudioSource::maxDistance)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
