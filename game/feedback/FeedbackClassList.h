#pragma once
// The feedback classes: splashes, effect helpers, sounds and haptics, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterFeedbackClasses(engine::ClassRegistry& registry);

}  // namespace game
