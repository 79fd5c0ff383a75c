#include "game/framework/GameEventBase.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/GameEvent.h"

namespace game {

// An event is spent by being raised, whether or not anyone listens: a run-once event raised before
// its listeners arrive stays silent for them.
bool GameEventBase::CanRaise() {
  if (runOnce() && isActive) return false;
  isActive = true;
  return true;
}

void GameEventBase::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameEventBase>("GameEventBase")
      .Fields("InitOrder", &GameEventBase::InitOrder, "isActive", &GameEventBase::isActive)
      .Operation("Clear", &GameEventBase::Clear)
      .Operation("ResetActivation", &GameEventBase::ResetActivation);
  registry.Register<GameEvent<>>("GameEvent").Base<GameEventBase>().Operation("Raise", [](GameEvent<>& e) {
    e.Raise();
  });
}

}  // namespace game
