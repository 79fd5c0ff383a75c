#pragma once
// Calls handlers wired in the scene when the game starts (the player's tap on the start screen), or
// on its first frame when the game has started already.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class GameStartCall : public engine::Component {
 public:
  engine::WiredEvent<> OnGameStart;

 protected:
  void Start() override;

 private:
  engine::ScopedConnection start_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
