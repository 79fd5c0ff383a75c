#pragma once
// The clips of the run by name. The standard library holds the game's synthesized clips.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
 public:
  AudioClipLibrary() = default;
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

  // Every synthesized clip of the game; each clip's samples are made when it is first played.
  static AudioClipLibrary& Standard();
  // The library that content names clips from: the installed one, else the standard one.
  static AudioClipLibrary& Current();
  // Installs a library (nullptr puts the standard one back); the caller keeps it alive meanwhile.
  static void SetCurrent(AudioClipLibrary* library);

  // Adds a clip under its name, replacing one of the same name.
  void Add(AudioClipPtr clip);
  // The clip of that name, or null.
  AudioClipPtr Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  // The names as one line ("chop, mine, ...") for messages.
  std::string List() const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
