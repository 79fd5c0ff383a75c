#pragma once
// The collision world's classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterPhysicsClasses(ClassRegistry& registry);

}  // namespace engine
