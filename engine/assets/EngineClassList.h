#pragma once
// Every class of the engine, subsystem by subsystem, in the registry the game loads content with.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry);

}  // namespace engine
