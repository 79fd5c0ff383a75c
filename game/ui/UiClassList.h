#pragma once
// The interface panels and heads-up widgets, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterUiClasses(engine::ClassRegistry& registry);

}  // namespace game
