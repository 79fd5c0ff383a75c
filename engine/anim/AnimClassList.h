#pragma once
// The animation classes: shared motions, clip players and controllers, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterAnimClasses(ClassRegistry& registry);

}  // namespace engine
