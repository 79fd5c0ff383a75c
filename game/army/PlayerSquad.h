#pragma once
// The player's squad: filled with the ranks' soldiers when a war starts.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/army/Squad.h"

namespace game {

class PlayerSquad : public Squad {
 public:
  // The scene's player squad, set when it is created.
  static inline engine::Ref<Squad> Instance;

 protected:
  void Awake() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
