#pragma once
// The world's classes: minables, captured items and buildings, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterWorldClasses(engine::ClassRegistry& registry);

}  // namespace game
