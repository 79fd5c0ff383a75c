#pragma once
// The scene's events manager: owns the game-start event.

#include <vector>

#include "game/framework/EventsManagerBase.h"

namespace game {

class GameStartEvent;

class GameEventsManager : public EventsManagerBase<GameEventsManager> {
 public:
  engine::Ref<GameStartEvent> gameStartEvent;

 protected:
  std::vector<GameEventBase*> DeclaredEvents() const override;
};

}  // namespace game
