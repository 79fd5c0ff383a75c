#pragma once
// A sound event that loops its clip until it is stopped through the event that started it.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/feedback/HyperAudioEvent.h"

namespace game {

class HyperAudioEvent_loop : public HyperAudioEvent {
 public:
  engine::AudioClipPtr clip;

  bool loop() const override { return true; }
  engine::AudioClipPtr GetClip() override { return clip; }

  // Stops the loop, if the latest play's source still plays this clip.
  void StopAudio();
  // Sets the loop's volume (0..1), under the same condition.
  void SetVolume(float volume);

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
