#include "engine/anim/Animation.h"

#include "engine/core/Runtime.h"

namespace engine {

void Animation::AddClip(std::string name, float seconds) {
  if (clip.empty()) clip = name;
  for (Clip& c : clips)
    if (c.name == name) {
      c.length = seconds;
      return;
    }
  clips.push_back({std::move(name), seconds});
}

const Animation::Clip* Animation::FindClip(std::string_view name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

bool Animation::Play() { return Play(clip); }

// Asking for the clip that is already playing does not rewind it: callers that want a restart
// rewind first. A clip that ran to its end was rewound then, so playing it again starts over.
bool Animation::Play(std::string_view name) {
  if (!FindClip(name)) return false;
  if (playing_ && current_ == name) return true;
  current_ = std::string(name);
  time_ = 0.f;
  playing_ = true;
  return true;
}

void Animation::Rewind() { time_ = 0.f; }

bool Animation::IsPlaying(std::string_view name) const { return playing_ && current_ == name; }

void Animation::Update() {
  if (!playing_) return;
  const Clip* c = FindClip(current_);
  time_ += runtime().time().deltaTime();
  if (!c || time_ >= c->length) {
    playing_ = false;
    time_ = 0.f;
  }
}

}  // namespace engine
