#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/ClipSynthesis.h"

namespace engine {

namespace {
AudioClipLibrary* gInstalled = nullptr;
}  // namespace

// Synthesis takes a tenth of a second for all the clips, most of it the music, so each clip is
// synthesized the first time it is played (or its samples are read): a headless run makes none.
AudioClipLibrary& AudioClipLibrary::Standard() {
  static AudioClipLibrary* library = [] {
    auto* made = new AudioClipLibrary();  // lives for the whole process, like the clips it hands out
    for (std::string_view name : StandardClipNames()) made->Add(StandardClip(name));
    return made;
  }();
  return *library;
}

AudioClipLibrary& AudioClipLibrary::Current() { return gInstalled ? *gInstalled : Standard(); }

void AudioClipLibrary::SetCurrent(AudioClipLibrary* library) { gInstalled = library; }

void AudioClipLibrary::Add(AudioClipPtr clip) {
  if (!clip) return;
  std::string name = clip->name();
  clips_[std::move(name)] = std::move(clip);
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

std::string AudioClipLibrary::List() const {
  std::string out;
  for (const auto& [name, clip] : clips_) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out.empty() ? "none" : out;
}

}  // namespace engine
