#include "game/feedback/HyperAudioEvent_loop.h"

#include "engine/assets/ClassRegistry.h"
#include "game/feedback/AudioManager.h"

namespace game {

// The cached source may since have been handed to another sound by its pool; it is ours only while
// it still holds this event's clip.
void HyperAudioEvent_loop::StopAudio() {
  engine::AudioSource* source = cachedSource.get();
  if (!source || source->clip != clip) return;
  AudioManager::StopSource(clipType, source);
}

void HyperAudioEvent_loop::SetVolume(float volume) {
  engine::AudioSource* source = cachedSource.get();
  if (!source || source->clip != clip) return;
  source->volume = volume;
}

void HyperAudioEvent_loop::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<HyperAudioEvent_loop>("HyperAudioEvent_loop")
      .Base<HyperAudioEvent>()
      .Field("clip", &HyperAudioEvent_loop::clip)
      .Operation("StopAudio", &HyperAudioEvent_loop::StopAudio)
      .Operation("SetVolume", &HyperAudioEvent_loop::SetVolume);
}

}  // namespace game
