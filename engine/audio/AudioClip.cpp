#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(samples.size()), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip " + name_ + ": the sample rate must be positive");
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(sampleCount), make_(std::move(make)) {
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip " + name_ + ": the sample rate must be positive");
}

// Made at most once, even if two threads ask at the same time; a maker that gives another count
// than it promised is held to its promise, so that length() never changes.
std::span<const float> AudioClip::samples() const {
  std::call_once(made_, [this] {
    if (!make_) return;
    samples_ = make_();
    samples_.resize(sampleCount_);
    make_ = nullptr;
  });
  return samples_;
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
