#pragma once
// The audio sources of one sound category: a source per sound that was ever playing at the same
// time as others, reused once idle. Lives on a child object of the AudioManager.

#include <deque>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AudioSourcePool : public engine::Component {
 public:
  // Every source the pool has made, in creation order; never shrinks.
  std::vector<engine::Ref<engine::AudioSource>> AllSource;
  // Sources known to be idle, first in first out; none is queued twice.
  std::deque<engine::Ref<engine::AudioSource>> EmptySources;

  // Starts empty.
  void Initiate();
  // Plays the clip at Volume (0..1) on an idle source, making one if none is idle; returns it.
  engine::AudioSource* Play(engine::AudioClipPtr clip, float Volume, bool loop);
  // Stops the source and queues it as idle.
  void StopSource(engine::AudioSource& source);

 private:
  bool Queued(const engine::AudioSource& source) const;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
