#pragma once
// The audio classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace engine {

void RegisterAudioClasses(ClassRegistry& registry);

}  // namespace engine
