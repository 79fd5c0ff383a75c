/*
 * Each click flips the mute setting held by the AudioPlayer, then reads it back to choose the
 * sprite, so the button keeps no state of its own.
 */
#include "game/ui/MuteBtn.h"

#include "engine/assets/ClassRegistry.h"
#include "game/feedback/AudioPlayer.h"

namespace game {

void MuteBtn::Start() { ShowState(); }

void MuteBtn::OnClick() {
  AudioPlayer* player = AudioPlayer::Instance.get();
  if (!player) return;
  player->ChangeMute();
  ShowState();
}

void MuteBtn::ShowState() {
  const AudioPlayer* player = AudioPlayer::Instance.get();
  // Without a player or an image, the sprite stays as it was.
  if (!player || !muteImage) return;
  muteImage->sprite = player->SettingMute() ? muteSprite : unMuteSprite;
}

void MuteBtn::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<MuteBtn>("MuteBtn")
      .Fields("muteImage", &MuteBtn::muteImage, "muteSprite", &MuteBtn::muteSprite, "unMuteSprite",
              &MuteBtn::unMuteSprite)
      .Operation("OnClick", &MuteBtn::OnClick);
}

}  // namespace game
