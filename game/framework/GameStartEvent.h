#pragma once
// Raised when the player taps to start; fires once per run of the events manager.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/SimpleGameEvent.h"

namespace game {

class GameStartEvent : public SimpleGameEvent<GameStartEvent> {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
  bool runOnce() const override { return true; }
};

}  // namespace game
