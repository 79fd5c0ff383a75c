#include "game/feedback/HyperAudioEvent_Random.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"

namespace game {

// Content should give at least one clip; an empty list plays nothing rather than reading past it.
engine::AudioClipPtr HyperAudioEvent_Random::GetClip() {
  if (clips.empty()) return nullptr;
  engine::Runtime* runtime = engine::Runtime::Current();
  const int i = runtime ? runtime->random().Range(0, static_cast<int>(clips.size())) : 0;
  return clips[static_cast<std::size_t>(i)];
}

void HyperAudioEvent_Random::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<HyperAudioEvent_Random>("HyperAudioEvent_Random")
      .Base<HyperAudioEvent>()
      .Field("clips", &HyperAudioEvent_Random::clips);
}

}  // namespace game
