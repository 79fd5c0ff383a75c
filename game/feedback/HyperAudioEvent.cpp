/*
 * Plays a sound event: each play asks the concrete event for a clip, draws a volume and hands both
 * to AudioManager. The source that comes back lands in cachedSource and replaces the one before,
 * so the event can reach only its latest play.
 */
#include "game/feedback/HyperAudioEvent.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Runtime.h"
#include "game/feedback/AudioManager.h"

namespace game {

// Volumes come from the run's one random service, so a seeded run plays the same volumes.
float HyperAudioEvent::volume() const {
  engine::Runtime* runtime = engine::Runtime::Current();
  // With no current runtime there is no random service, so a range of (0.4, 0.8) gives 0.4.
  if (!runtime) return volumeRange.x;
  return runtime->random().Range(volumeRange.x, volumeRange.y);
}

void HyperAudioEvent::PlayClip() {
  engine::AudioClipPtr clip = GetClip();
  const float v = volume();
  cachedSource = AudioManager::PlayClip(std::move(clip), clipType, v, loop());
}

void HyperAudioEvent::PlayClip(engine::Vec3 SourcePosition) {
  // Call GetClip once per play: an override may advance its state, as the sequenced event does.
  engine::AudioClipPtr clip = GetClip();
  const float v = volume();
  cachedSource = AudioManager::PlayClip(std::move(clip), clipType, SourcePosition, v, loop());
}

void HyperAudioEvent::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<ClipType>("ClipType", {{"music", ClipType::music}, {"sfx", ClipType::sfx}});
  registry.Register<HyperAudioEvent>("HyperAudioEvent")
      .Fields("clipType", &HyperAudioEvent::clipType, "volumeRange", &HyperAudioEvent::volumeRange)
      .Operation("PlayClip", std::function<void(HyperAudioEvent&)>([](HyperAudioEvent& e) { e.PlayClip(); }));
}

}  // namespace game
