#pragma once
// Registers the framework's value, event and resource classes with their fields and operations.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterFrameworkValueClasses(engine::ClassRegistry& registry);

}  // namespace game
