#include "game/feedback/HyperAudioEvent_Random.h"

#include "engine/core/Runtime.h"

namespace game {

// Content should give at least one clip; an empty list plays nothing rather than reading past it.
engine::AudioClipPtr HyperAudioEvent_Random::GetClip() {
  if (clips.empty()) return nullptr;
  engine::Runtime* runtime = engine::Runtime::Current();
  const int i = runtime ? runtime->random().Range(0, static_cast<int>(clips.size())) : 0;
  return clips[static_cast<std::size_t>(i)];
}

}  // namespace game
