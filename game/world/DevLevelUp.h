#pragma once
// Developer shortcut: the key L raises the player level by one, for trying what opens at a level.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ScriptableInt;

class DevLevelUp : public engine::Component {
 public:
  engine::Ref<ScriptableInt> playerLvl;  // the player level

  // The player level + 1, heard by everything that waits for a level.
  void LevelUp();

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
