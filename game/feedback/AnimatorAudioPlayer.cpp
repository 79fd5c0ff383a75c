/*
 * Forwards an animated object's sound calls to the static AudioPlayer functions, so the component
 * needs no audio source of its own.
 */
#include "game/feedback/AnimatorAudioPlayer.h"

#include "engine/assets/ClassRegistry.h"
#include "game/feedback/AudioPlayer.h"

namespace game {

void AnimatorAudioPlayer::PlayAudio(engine::AudioClipPtr clip) {
  // mute is checked only when a clip starts; setting it later does not cut a sound already
  // playing.
  if (!mute) AudioPlayer::Play(std::move(clip));
}

void AnimatorAudioPlayer::StopAudio() { AudioPlayer::Stop(); }

void AnimatorAudioPlayer::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AnimatorAudioPlayer>("AnimatorAudioPlayer")
      .Field("mute", &AnimatorAudioPlayer::mute)
      .Operation("PlayAudio", &AnimatorAudioPlayer::PlayAudio)
      .Operation("StopAudio", &AnimatorAudioPlayer::StopAudio);
}

}  // namespace game
