#pragma once
// A sound event that plays its clips in order and wraps around; every user of the asset shares the
// position, which starts at the first clip whenever the asset is loaded.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_Sequenced : public HyperAudioEvent {
 public:
  std::vector<engine::AudioClipPtr> clips;
  // The clip that plays next; not stored with the asset.
  int CurrentIndex = 0;

  engine::AudioClipPtr GetClip() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
