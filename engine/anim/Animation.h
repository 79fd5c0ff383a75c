#pragma once
// A simple clip player: named clips with lengths in seconds, one played at a time by game time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
 public:
  struct Clip {
    std::string name;
    float length = 0.f;  // seconds
  };

  std::vector<Clip> clips;
  // The clip that Play() without a name plays; the first clip added when left empty.
  std::string clip;

  // Adds a clip of that many seconds (replacing one of the same name).
  void AddClip(std::string name, float seconds);
  bool HasClip(std::string_view name) const;

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays the named clip from its start, or goes on with it if it is playing; false for an unknown clip.
  bool Play(std::string_view name);
  // Puts the current clip back to its start without stopping it.
  void Rewind();

  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const { return playing_; }
  // The clip played last (kept after it ends); empty before the first play.
  const std::string& currentClip() const { return current_; }

  void Update() override;

 private:
  const Clip* FindClip(std::string_view name) const;

  std::string current_;
  float time_ = 0.f;  // seconds into current_
  bool playing_ = false;
};

}  // namespace engine
