#include "game/feedback/AnimatorAudioPlayer.h"

#include "game/feedback/AudioPlayer.h"

namespace game {

void AnimatorAudioPlayer::PlayAudio(engine::AudioClipPtr clip) {
  if (!mute) AudioPlayer::Play(std::move(clip));
}

void AnimatorAudioPlayer::StopAudio() { AudioPlayer::Stop(); }

}  // namespace game
