#pragma once
// Raised when the player taps to start; fires once per run of the events manager.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/SimpleGameEvent.h"

namespace game {

class GameStartEvent : public SimpleGameEvent<GameStartEvent> {
 public:
  bool runOnce() const override { return true; }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
