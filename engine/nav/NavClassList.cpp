/*
 * Adds the navigation classes, here NavWalkable alone, to the given registry.
 */
#include "engine/nav/NavClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/nav/NavWalkable.h"

namespace engine {

void RegisterNavClasses(ClassRegistry& registry) { NavWalkable::RegisterClass(registry); }

}  // namespace engine
