/*
 * Gives the shared value its FootingState form; storing and notifying come from ScriptableValue,
 * and only the registration is added.
 */
#pragma once
// The character's shared footing.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/FootingState.h"
#include "game/framework/ScriptableValue.h"

namespace game {

class Scriptable_FootingState : public ScriptableValue<FootingState> {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
