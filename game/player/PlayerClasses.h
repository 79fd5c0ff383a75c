#pragma once
// Registers the player character's classes.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterPlayerClasses(engine::ClassRegistry& registry);

}  // namespace game
