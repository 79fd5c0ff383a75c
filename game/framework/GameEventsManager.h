#pragma once
// The scene's events manager: owns the game-start event.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/EventsManagerBase.h"

namespace game {

class GameStartEvent;

class GameEventsManager : public EventsManagerBase<GameEventsManager> {
 public:
  engine::Ref<GameStartEvent> gameStartEvent;

 protected:
  std::vector<GameEventBase*> DeclaredEvents() const override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
