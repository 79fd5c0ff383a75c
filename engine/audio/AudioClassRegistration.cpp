/*
 * Describes the audio components to the class registry: the names by which content sets their
 * fields, and the operations that wired events can call on them.
 */
#include "engine/audio/AudioClassRegistration.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioClasses(ClassRegistry& r) {
  EnumRegistry::Global().Register<AudioRolloffMode>(
      "AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}});
  // ReadFields fails on a key that isn't registered, so renaming a field here breaks content that
  // still uses the old name.
  r.Register<AudioSource>("AudioSource")
      .Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
  // Registered even without fields of its own, because Instantiate throws on a component whose
  // class is unknown.
  r.Register<AudioListener>("AudioListener").Base<Component>();
}

}  // namespace engine
