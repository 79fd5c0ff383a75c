#pragma once
// A shared true-or-false value (the war mode, whether the carrier holds an animal).

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/ScriptableValue.h"

namespace game {

class ScriptableBool : public ScriptableValue<bool> {
 public:
  // Stores the value without calling any handler.
  void ForceValue(bool val) { _value = val; }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
