#pragma once
// The renderer's classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterRenderClasses(ClassRegistry& registry);

}  // namespace engine
