#pragma once
// A sound event that plays one of its clips, picked uniformly at random on every play.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_Random : public HyperAudioEvent {
 public:
  std::vector<engine::AudioClipPtr> clips;

  engine::AudioClipPtr GetClip() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
