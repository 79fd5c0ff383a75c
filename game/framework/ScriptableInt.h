#pragma once
// A shared integer saved under its own key (the player level, a rank's level, other counters).

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/ILoadable.h"
#include "game/framework/ScriptableValue.h"

namespace game {

class ScriptableInt : public ScriptableValue<int>, public ILoadable {
 public:
  std::string saveKey;
  // What a never-saved key reads as (a new game): 0 for counters, 1 for the player level.
  int firstValue = 0;

  const std::string& Key() const { return saveKey; }
  // Drops every handler and takes the saved value (firstValue when none), without notifying.
  void Load() override;
  // Writes the value under saveKey, without notifying.
  void Save() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
