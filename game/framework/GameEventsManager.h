#pragma once
// The scene's events manager: owns the game-start event.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/EventsManagerBase.h"

namespace game {

class GameStartEvent;

class GameEventsManager : public EventsManagerBase<GameEventsManager> {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
  engine::Ref<GameStartEvent> gameStartEvent;

 protected:
  std::vector<GameEventBase*> DeclaredEvents() const override;
};

}  // namespace game
