#pragma once
// A shared floating-point value.

#include "game/framework/ScriptableValue.h"

namespace game {

class ScriptableFloat : public ScriptableValue<float> {};

}  // namespace game
