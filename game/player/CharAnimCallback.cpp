/*
 * Registers the relay under fixed names, so content can wire its event and an animation can call
 * it.
 */
#include "game/player/CharAnimCallback.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void CharAnimCallback::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CharAnimCallback>("CharAnimCallback")
      .Field("CastCallBack", &CharAnimCallback::CastCallBack)
      .Operation("Cast", &CharAnimCallback::Cast);
}

}  // namespace game
