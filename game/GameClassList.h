#pragma once
// Every class of the game and of the engine beneath it, so that content can name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

// Registers them all; the registry is then verified. Throws std::logic_error on a wrong registration.
void RegisterGameClasses(engine::ClassRegistry& registry);

}  // namespace game
