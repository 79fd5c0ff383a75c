/*
 * Plays clips on one audio source reached through the static Instance, and sets that source's mute
 * flag from a saved preference. Awake publishes the player and OnDestroy withdraws it; while no
 * player is published, Play and Stop do nothing.
 */
#include "game/feedback/AudioPlayer.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

bool AudioPlayer::SettingMute() const {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  // With no store, or no saved value, this reads as not muted.
  return store && store->GetInt(kMuteKey, 0) == 1;
}

void AudioPlayer::SetSettingMute(bool muted) {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(kMuteKey, muted ? 1 : 0);
}

void AudioPlayer::Play(engine::AudioClipPtr clip) {
  AudioPlayer* player = Instance.get();
  if (!player || !player->audioSource) return;
  player->audioSource->PlayOneShot(std::move(clip));
}

void AudioPlayer::Stop() {
  AudioPlayer* player = Instance.get();
  if (!player || !player->audioSource) return;
  player->audioSource->Stop();
}

// The source follows what the store now holds, so the button and the source cannot disagree.
void AudioPlayer::ChangeMute() {
  SetSettingMute(!SettingMute());
  if (audioSource) audioSource->mute = SettingMute();
}

void AudioPlayer::Awake() {
  if (audioSource) audioSource->mute = SettingMute();
  Instance = this;
}

void AudioPlayer::OnDestroy() {
  // A player that woke later may have taken over Instance, so only the current holder clears it.
  if (Instance.get() == this) Instance.Reset();
}

void AudioPlayer::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AudioPlayer>("AudioPlayer")
      .Field("audioSource", &AudioPlayer::audioSource)
      .Operation("ChangeMute", &AudioPlayer::ChangeMute);
}

}  // namespace game
