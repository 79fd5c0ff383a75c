#pragma once
// A sound clip: mono PCM samples in [-1, 1] at a sample rate (Hz); content names clips by name.

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/FieldTraits.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);
  // A clip of sampleCount samples that make() produces the first time they are read.
  AudioClip(std::string name, int sampleRate, std::size_t sampleCount, std::function<std::vector<float>()> make);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  std::span<const float> samples() const;
  std::size_t sampleCount() const { return sampleCount_; }
  // Length in seconds at normal pitch.
  double length() const { return static_cast<double>(sampleCount_) / sampleRate_; }

 private:
  std::string name_;
  int sampleRate_;
  std::size_t sampleCount_;
  mutable std::once_flag made_;
  mutable std::function<std::vector<float>()> make_;
  mutable std::vector<float> samples_;
};

// Clips are shared and never change once made; a null pointer is "no clip".
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip field reads the name of a clip of the current clip library ("chop"); null reads as none.
template <>
struct FieldTraits<AudioClipPtr> {
  static void Copy(AudioClipPtr& dst, const AudioClipPtr& src, const RemapTable&) { dst = src; }
  static void Read(AudioClipPtr& dst, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json Write(const AudioClipPtr& v, const WriteContext&);
};

}  // namespace engine
