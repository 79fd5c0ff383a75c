#pragma once
// Registers the collider and body components with their fields, and the enumerations they use.

namespace engine {

class ClassRegistry;

void RegisterPhysicsClasses(ClassRegistry& registry);

}  // namespace engine
