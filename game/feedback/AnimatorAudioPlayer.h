#pragma once
// Sounds of an animated object: animation events on its clips call PlayAudio and StopAudio, which
// go to the scene's AudioPlayer.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class AnimatorAudioPlayer : public engine::Component {
 public:
  // While set, this object's animation events play nothing (stopping still works).
  bool mute = false;

  void PlayAudio(engine::AudioClipPtr clip);
  void StopAudio();

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
