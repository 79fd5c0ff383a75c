#pragma once
// Registers the scene-flow classes: the boot component, the loader and the load manager.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterFrameworkFlowClasses(engine::ClassRegistry& registry);

}  // namespace game
