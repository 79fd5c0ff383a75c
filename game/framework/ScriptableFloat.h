#pragma once
// A shared floating-point value.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/ScriptableValue.h"

namespace game {

class ScriptableFloat : public ScriptableValue<float> {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
