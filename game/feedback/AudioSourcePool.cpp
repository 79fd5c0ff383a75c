#include "game/feedback/AudioSourcePool.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

void AudioSourcePool::Initiate() {
  AllSource.clear();
  EmptySources.clear();
}

bool AudioSourcePool::Queued(const engine::AudioSource& source) const {
  return std::any_of(EmptySources.begin(), EmptySources.end(),
                     [&](const engine::Ref<engine::AudioSource>& s) { return s.get() == &source; });
}

// Idle sources are found by asking each source whether it plays, at the moment a sound is wanted:
// no per-frame work, and sources reclaimed together queue in the order they were made.
engine::AudioSource* AudioSourcePool::Play(engine::AudioClipPtr clip, float Volume, bool loop) {
  for (const auto& s : AllSource)
    if (engine::AudioSource* source = s.get(); source && !source->isPlaying() && !Queued(*source))
      EmptySources.emplace_back(source);
  while (!EmptySources.empty() && !EmptySources.front()) EmptySources.pop_front();

  if (EmptySources.empty()) {
    // A pool source never plays by itself when its object is switched on again.
    engine::AudioSource& made = object().AddComponent<engine::AudioSource>();
    made.playOnAwake = false;
    AllSource.emplace_back(&made);
    EmptySources.emplace_back(&made);
  }
  engine::AudioSource* source = EmptySources.front().get();
  EmptySources.pop_front();
  source->volume = Volume;
  source->clip = std::move(clip);
  source->loop = loop;
  source->Play();
  return source;
}

void AudioSourcePool::StopSource(engine::AudioSource& source) {
  source.Stop();
  if (!Queued(source)) EmptySources.emplace_back(&source);
}

void AudioSourcePool::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AudioSourcePool>("AudioSourcePool")
      .Field("AllSource", &AudioSourcePool::AllSource)
      .Operation("Initiate", &AudioSourcePool::Initiate);
}

}  // namespace game
