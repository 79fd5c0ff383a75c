#pragma once
// A sound event that always plays its one clip.

#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_Simple : public HyperAudioEvent {
 public:
  engine::AudioClipPtr clip;

  engine::AudioClipPtr GetClip() override { return clip; }
};

}  // namespace game
