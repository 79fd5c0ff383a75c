#include "game/feedback/AudioManager.h"

#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/framework/Setting.h"

namespace game {

namespace {
const char* CategoryName(ClipType type) { return type == ClipType::music ? "music" : "sfx"; }
}  // namespace

engine::AudioSource* AudioManager::PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, float volume,
                                            bool loop) {
  AudioManager* manager = instance.get();
  return manager ? manager->_PlayClip(std::move(targetClip), clipType, volume, loop) : nullptr;
}

engine::AudioSource* AudioManager::PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, engine::Vec3 PlayPos,
                                            float volume, bool loop) {
  AudioManager* manager = instance.get();
  return manager ? manager->_PlayClip(std::move(targetClip), clipType, PlayPos, volume, loop) : nullptr;
}

void AudioManager::StopSource(ClipType type, engine::AudioSource* source) {
  if (AudioManager* manager = instance.get(); manager && source) manager->_StopSource(type, *source);
}

// A second manager in the scene removes itself at once and leaves the first in charge.
void AudioManager::Awake() {
  if (instance && instance.get() != this) {
    duplicate_ = true;
    runtime().Destroy(object());
    return;
  }
  instance = this;
  Sources.clear();
  Listener = engine::AudioListener::Find(runtime());
  FollowSoundSwitch();
}

void AudioManager::Update() {
  if (!duplicate_) FollowSoundSwitch();
}

void AudioManager::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

// The settings panel's sound switch silences every sound of the game while it is off: the pools,
// the one-shot player and any other source. The sounds keep running, unheard, so a loop that was
// started meanwhile is heard as soon as the switch is on again.
void AudioManager::FollowSoundSwitch() {
  if (engine::AudioService* service = engine::AudioService::Current()) service->SetMuted(!Setting::isSoundOn);
}

engine::AudioSource* AudioManager::_PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, float volume,
                                             bool loop) {
  AudioSourcePool* pool = Sources.contains(clipType) ? Sources[clipType].get() : nullptr;
  if (!pool) pool = &SpawnPool(clipType);
  return pool->Play(std::move(targetClip), volume, loop);
}

// The position only decides whether the sound plays: pooled sources stay flat and unplaced.
engine::AudioSource* AudioManager::_PlayClip(engine::AudioClipPtr targetClip, ClipType clipType, engine::Vec3 PlayPos,
                                             float volume, bool loop) {
  if (!InListenerArea(PlayPos)) return nullptr;
  return _PlayClip(std::move(targetClip), clipType, volume, loop);
}

void AudioManager::_StopSource(ClipType type, engine::AudioSource& source) {
  if (!source.loop) return;
  auto it = Sources.find(type);
  if (it == Sources.end() || !it->second) return;
  it->second->StopSource(source);
}

AudioSourcePool& AudioManager::SpawnPool(ClipType type) {
  engine::Object& holder = object().scene().CreateObject(CategoryName(type));
  holder.SetParent(&object(), true);
  AudioSourcePool& pool = holder.AddComponent<AudioSourcePool>();
  pool.Initiate();
  Sources[type] = &pool;
  return pool;
}

// Sounds are kept to the ground rectangle around the listener: things far outside the player's
// view (a minable breaking across the island) stay quiet. A listener that appeared after the
// manager was created is picked up here.
bool AudioManager::InListenerArea(engine::Vec3 position) const {
  engine::AudioListener* listener = Listener.get();
  if (!listener) listener = engine::AudioListener::Find(runtime());
  if (!listener) return false;
  const engine::Vec3 centre = listener->transform().position();
  const float dx = std::abs(position.x - centre.x);
  const float dz = std::abs(position.z - centre.z);
  const bool insideX = ListenerArea.x <= 0.f || dx <= ListenerArea.x / 2.f;
  const bool insideZ = ListenerArea.y <= 0.f || dz <= ListenerArea.y / 2.f;
  return insideX && insideZ;
}

void AudioManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AudioManager>("AudioManager")
      .Fields("ListenerArea", &AudioManager::ListenerArea, "Listener", &AudioManager::Listener);
}

}  // namespace game
