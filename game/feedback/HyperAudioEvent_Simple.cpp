/*
 * Registers the one-clip sound event under its HyperAudioEvent base, adding only the clip as a
 * field.
 */
#include "game/feedback/HyperAudioEvent_Simple.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void HyperAudioEvent_Simple::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<HyperAudioEvent_Simple>("HyperAudioEvent_Simple")
      .Base<HyperAudioEvent>()
      .Field("clip", &HyperAudioEvent_Simple::clip);
}

}  // namespace game
