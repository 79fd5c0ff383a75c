#pragma once
// A sound event that always plays its one clip.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_Simple : public HyperAudioEvent {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
  engine::AudioClipPtr clip;

  engine::AudioClipPtr GetClip() override { return clip; }
};

}  // namespace game
