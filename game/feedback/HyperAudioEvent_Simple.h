#pragma once
// A sound event that always plays its one clip.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_Simple : public HyperAudioEvent {
 public:
  engine::AudioClipPtr clip;

  engine::AudioClipPtr GetClip() override { return clip; }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
