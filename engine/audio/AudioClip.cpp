#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip " + name_ + ": the sample rate must be positive");
}

void FieldTraits<AudioClipPtr>::Read(AudioClipPtr& dst, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    dst.reset();
    return;
  }
  if (!j.is_string()) ctx.Fail("expected the name of an audio clip, found " + JsonKind(j));
  const std::string name = j.get<std::string>();
  AudioClipPtr clip = AudioClipLibrary::Current().Find(name);
  if (!clip)
    ctx.Fail("there is no audio clip named '" + name + "' (clips: " + AudioClipLibrary::Current().List() + ")");
  dst = std::move(clip);
}

nlohmann::json FieldTraits<AudioClipPtr>::Write(const AudioClipPtr& v, const WriteContext&) {
  if (!v) return nullptr;
  return v->name();
}

}  // namespace engine
