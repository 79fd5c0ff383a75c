#pragma once
// Registers the world's resources: minables and the pictures they show over the world.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterWorldClasses(engine::ClassRegistry& registry);

}  // namespace game
