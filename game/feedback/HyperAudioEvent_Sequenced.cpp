#include "game/feedback/HyperAudioEvent_Sequenced.h"

#include "engine/assets/ClassRegistry.h"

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

void HyperAudioEvent_Sequenced::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<HyperAudioEvent_Sequenced>("HyperAudioEvent_Sequenced")
      .Base<HyperAudioEvent>()
      .Field("clips", &HyperAudioEvent_Sequenced::clips);
}

}  // namespace game
