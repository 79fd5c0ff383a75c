#pragma once
// The character's shared footing.

#include "game/framework/FootingState.h"
#include "game/framework/ScriptableValue.h"

namespace game {

class Scriptable_FootingState : public ScriptableValue<FootingState> {};

}  // namespace game
