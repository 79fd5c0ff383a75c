#pragma once
// The game data framework's classes: values, events, resources, pools and scene flow, bases before the classes that
// name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterFrameworkClasses(engine::ClassRegistry& registry);

}  // namespace game
