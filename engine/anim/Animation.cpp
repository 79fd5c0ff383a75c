#include "engine/anim/Animation.h"

#include <algorithm>
#include <limits>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

float Animation::Clip::Length() const {
  if (const MotionClip* m = motion.get()) {
    const float l = m->Length();
    if (l > 0.f) return l;
  }
  return length;
}

void Animation::AddClip(std::string name, float seconds, std::vector<ClipEvent> events) {
  if (clip.empty()) clip = name;
  for (BoundEntry& b : bound_)
    if (b.name == name) b.trackCount = static_cast<std::size_t>(-1);  // bind again on its next frame
  for (Clip& c : clips)
    if (c.name == name) {
      c.length = seconds;
      c.events = std::move(events);
      return;
    }
  clips.push_back({std::move(name), seconds, std::move(events)});
}

void Animation::AddClip(std::string name, MotionClip& motion) {
  AddClip(name, 0.f);
  for (Clip& c : clips)
    if (c.name == name) {
      c.motion.Reset(&motion);
      c.tracks.clear();
    }
}

const Animation::Clip* Animation::FindClip(std::string_view name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

bool Animation::Play() { return Play(clip); }

const Animation::Clip* Animation::Current() {
  if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(clips.size()) || clips[currentIndex_].name != current_) {
    const Clip* c = FindClip(current_);
    currentIndex_ = c ? static_cast<int>(c - clips.data()) : -1;
  }
  return currentIndex_ >= 0 ? &clips[currentIndex_] : nullptr;
}

void Animation::StartClip(std::string_view name) {
  current_ = std::string(name);
  time_ = 0.f;
  playing_ = true;
  fresh_ = true;
  ++playback_;
  currentIndex_ = -1;
  currentBound_ = -1;
  for (std::size_t i = 0; i < bound_.size(); ++i)
    if (bound_[i].name == name) currentBound_ = static_cast<int>(i);
}

// A clip's parts are found on its first play; the binding is kept for later plays, and renewed when
// the clip's tracks have changed in between.
void Animation::WritePose(const Clip& c, float time) {
  const ClipTracks tracks = c.Tracks();
  if (currentBound_ < 0 || bound_[currentBound_].trackCount != tracks.size()) {
    if (tracks.size() == 0 && currentBound_ < 0) return;
    if (currentBound_ < 0) {
      bound_.push_back({c.name, {}, 0});
      currentBound_ = static_cast<int>(bound_.size()) - 1;
    }
    bound_[currentBound_].clip = bindings_.Bind(object(), tracks);
    bound_[currentBound_].trackCount = tracks.size();
  }
  const BoundClip& bound = bound_[currentBound_].clip;
  const float t = ClipSampleTime(time, c.Length(), false);
  for (std::size_t i = 0; i < bound.channels.size(); ++i)
    if (const int channel = bound.channels[i]; channel >= 0) bindings_.Write(channel, tracks[i].Sample(t));
}

// Asking for the clip that is already playing does not rewind it: callers that want a restart
// rewind first. A clip that ran to its end was rewound then, so playing it again starts over.
bool Animation::Play(std::string_view name) {
  if (!FindClip(name)) return false;
  queue_.clear();
  if (playing_ && current_ == name) return true;
  StartClip(name);
  return true;
}

bool Animation::Queue(std::string_view name) {
  if (!FindClip(name)) return false;
  if (playing_)
    queue_.emplace_back(name);
  else
    StartClip(name);
  return true;
}

void Animation::Rewind() {
  time_ = 0.f;
  fresh_ = true;
  ++playback_;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && current_ == name; }

void Animation::Update() {
  if (!playing_) return;
  Advance();
  // The clip that plays now, or the one that just ended, held at its end.
  if (const Clip* c = Current()) WritePose(*c, playing_ ? time_ : c->Length());
}

// Time that runs past a clip's end goes on into the next queued clip within the same frame, so a
// queued sequence keeps its rhythm whatever the frame time. Each pass either stays inside a clip or
// takes a clip off the queue, so the loop ends.
void Animation::Advance() {
  float remaining = runtime().time().deltaTime();
  for (;;) {
    const Clip* c = Current();
    if (!c) {  // the clip was removed while it played
      playing_ = false;
      time_ = 0.f;
      return;
    }
    const float length = c->Length();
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
      if (FindClip(next)) StartClip(next);  // a clip removed since it was queued is passed over
    }
    if (!playing_) return;
  }
}

// Events are copied out before any is called: an event may add clips (moving the clip list) or
// start another clip, after which the rest of this clip's events must not fire.
bool Animation::FireEvents(const Clip& c, float from, float to) {
  const MotionClip* motion = c.motion.get();
  if (c.events.empty() && (!motion || motion->events.empty())) {  // a bar's flash has none
    fresh_ = false;
    return true;
  }
  // Into a list kept from frame to frame; a call made while one runs has its own.
  std::vector<ClipEvent> own;
  std::vector<ClipEvent>& due = firingEvents_ ? own : dueEvents_;
  due.clear();
  const auto collect = [&](const std::vector<ClipEvent>& events) {
    for (const ClipEvent& e : events)
      if ((fresh_ ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e);
  };
  if (motion) collect(motion->events);
  collect(c.events);
  fresh_ = false;
  if (due.empty()) return true;
  // In time order, ties as met (an insertion sort: a stable sort from the library takes a buffer
  // from the heap, and a frame's events are a handful).
  for (std::size_t i = 1; i < due.size(); ++i)
    for (std::size_t j = i; j > 0 && due[j].time < due[j - 1].time; --j) std::swap(due[j], due[j - 1]);
  const unsigned playback = playback_;
  const bool outer = !firingEvents_;
  firingEvents_ = true;
  bool goesOn = true;
  for (const ClipEvent& e : due) {
    e.SendTo(object());
    if (playback_ != playback || !playing_) {
      goesOn = false;
      break;
    }
  }
  if (outer) {
    firingEvents_ = false;
    dueEvents_.clear();
  }
  return goesOn;
}

void Animation::RegisterClass(ClassRegistry& registry) {
  registry.Register<Animation::Clip>("AnimationClip")
      .Fields("name", &Animation::Clip::name, "length", &Animation::Clip::length, "events", &Animation::Clip::events,
              "motion", &Animation::Clip::motion, "tracks", &Animation::Clip::tracks);
  registry.Register<Animation>("Animation")
      .Fields("clips", &Animation::clips, "clip", &Animation::clip)
      .Operation("Play", [](Animation& a) { a.Play(); })
      .Operation("Rewind", &Animation::Rewind);
}

}  // namespace engine
