#pragma once
// Developer shortcuts for trying sounds: Space plays an event, B starts a loop event, N stops it,
// the down and up arrows lower and raise the loop's volume by 0.1 (within 0..1).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/feedback/HyperAudioEvent_loop.h"

namespace game {

class AudioTest : public engine::Component {
 public:
  engine::Ref<HyperAudioEvent> testEvent;
  engine::Ref<HyperAudioEvent_loop> loopEvent;
  // The loop's volume as the arrows last set it (0..1).
  float loopVolume = 1.f;

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
