#pragma once
// The interface canvas's classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterUiClasses(ClassRegistry& registry);

}  // namespace engine
