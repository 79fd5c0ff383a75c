#pragma once
// Registers the engine's own components and records (images, clip players, particle systems, ...).

namespace engine {

class ClassRegistry;

void RegisterEngineClasses(ClassRegistry& registry);

}  // namespace engine
