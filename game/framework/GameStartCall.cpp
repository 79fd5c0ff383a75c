#include "game/framework/GameStartCall.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/GameStartEvent.h"

namespace game {

// The start event fires once per run: an object that first runs after it (switched on later, or
// made by a scene loaded after the tap) would otherwise never hear it.
void GameStartCall::Start() {
  if (GameStartEvent::IsActive()) {
    OnGameStart.Invoke();
    return;
  }
  start_ = GameStartEvent::Register([this] {
    start_.Disconnect();
    OnGameStart.Invoke();
  });
}

void GameStartCall::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameStartCall>("GameStartCall").Field("OnGameStart", &GameStartCall::OnGameStart);
}

}  // namespace game
