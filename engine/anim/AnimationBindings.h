#pragma once
// The properties one animation player drives ("channels"): an object under the player's own, found
// once by a track's path, and one of its properties, with the value it had then (its rest value).

#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/ClipTracks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

struct AnimationChannel {
  Ref<Object> target;
  TrackProperty property = TrackProperty::Position;
  Vec4 rest{0.f};  // as a pose holds it (see AnimationTrack::Sample)
};

// The channel of each track of one clip, by track index; -1 where the track's path finds nothing.
struct BoundClip {
  std::vector<int> channels;
};

class AnimationBindings {
 public:
  // Forgets every channel; the next Bind finds them again and takes their values then as rest.
  void Clear();
  // Finds the channel of every track under root, adding channels as needed. A path that finds no
  // object leaves its tracks out and is logged once: a part may be missing on purpose (one that code
  // takes away, a model without it), so it is not an error.
  BoundClip Bind(Object& root, const ClipTracks& tracks);

  std::size_t size() const { return channels_.size(); }
  const AnimationChannel& operator[](std::size_t i) const { return channels_[i]; }
  // Paths that found no object, in the order met.
  const std::vector<std::string>& missingPaths() const { return missing_; }

  // Puts a value, as a pose holds it, onto a channel's property (nothing once its object is gone).
  void Write(std::size_t channel, Vec4 value) const;
  // A property's value now, as a pose holds it.
  static Vec4 Read(const Object& target, TrackProperty property);

 private:
  int Find(Object& target, TrackProperty property);

  std::vector<AnimationChannel> channels_;
  std::vector<std::string> missing_;
};

}  // namespace engine
