#pragma once
// The navigation classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterNavClasses(ClassRegistry& registry);

}  // namespace engine
