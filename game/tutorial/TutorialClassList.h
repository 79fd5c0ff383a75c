#pragma once
// The tutorial guidance classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterTutorialClasses(engine::ClassRegistry& registry);

}  // namespace game
