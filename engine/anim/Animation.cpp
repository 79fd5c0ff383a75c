#include "engine/anim/Animation.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

void Animation::AddClip(std::string name, float seconds, std::vector<ClipEvent> events) {
  if (clip.empty()) clip = name;
  for (Clip& c : clips)
    if (c.name == name) {
      c.length = seconds;
      c.events = std::move(events);
      return;
    }
  clips.push_back({std::move(name), seconds, std::move(events)});
}

const Animation::Clip* Animation::FindClip(std::string_view name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

bool Animation::Play() { return Play(clip); }

void Animation::Start(std::string_view name) {
  current_ = std::string(name);
  time_ = 0.f;
  playing_ = true;
  fresh_ = true;
  ++playback_;
}

// Asking for the clip that is already playing does not rewind it: callers that want a restart
// rewind first. A clip that ran to its end was rewound then, so playing it again starts over.
bool Animation::Play(std::string_view name) {
  if (!FindClip(name)) return false;
  queue_.clear();
  if (playing_ && current_ == name) return true;
  Start(name);
  return true;
}

bool Animation::Queue(std::string_view name) {
  if (!FindClip(name)) return false;
  if (playing_)
    queue_.emplace_back(name);
  else
    Start(name);
  return true;
}

void Animation::Rewind() {
  time_ = 0.f;
  fresh_ = true;
  ++playback_;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && current_ == name; }

// Time that runs past a clip's end goes on into the next queued clip within the same frame, so a
// queued sequence keeps its rhythm whatever the frame time. Each pass either stays inside a clip or
// takes a clip off the queue, so the loop ends.
void Animation::Update() {
  if (!playing_) return;
  float remaining = runtime().time().deltaTime();
  for (;;) {
    const Clip* c = FindClip(current_);
    if (!c) {  // the clip was removed while it played
      playing_ = false;
      time_ = 0.f;
      return;
    }
    const float length = c->length;
    const float from = time_;
    const float to = time_ + remaining;
    const bool ends = to >= length;
    // Events placed past the clip's end still fire, at its end.
    if (!FireEvents(*c, from, ends ? std::numeric_limits<float>::infinity() : to)) return;
    if (!ends) {
      time_ = to;
      return;
    }
    remaining = to - length;
    playing_ = false;
    time_ = 0.f;
    while (!playing_ && !queue_.empty()) {
      const std::string next = std::move(queue_.front());
      queue_.pop_front();
      if (FindClip(next)) Start(next);  // a clip removed since it was queued is passed over
    }
    if (!playing_) return;
  }
}

// Events are copied out before any is called: an event may add clips (moving the clip list) or
// start another clip, after which the rest of this clip's events must not fire.
bool Animation::FireEvents(const Clip& c, float from, float to) {
  std::vector<ClipEvent> due;
  for (const ClipEvent& e : c.events)
    if ((fresh_ ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e);
  fresh_ = false;
  std::stable_sort(due.begin(), due.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  const unsigned playback = playback_;
  for (const ClipEvent& e : due) {
    e.SendTo(object());
    if (playback_ != playback || !playing_) return false;
  }
  return true;
}

}  // namespace engine
