#include "game/feedback/HyperAudioEvent_Sequenced.h"

namespace game {

// An index left beyond the list (clips removed while it ran) starts again from the first clip.
engine::AudioClipPtr HyperAudioEvent_Sequenced::GetClip() {
  if (clips.empty()) return nullptr;
  const int count = static_cast<int>(clips.size());
  if (CurrentIndex < 0 || CurrentIndex >= count) CurrentIndex = 0;
  engine::AudioClipPtr clip = clips[static_cast<std::size_t>(CurrentIndex)];
  CurrentIndex = (CurrentIndex + 1) % count;
  return clip;
}

}  // namespace game
