#pragma once
// Registers the interface components (canvas, rect transforms, images, texts, buttons, groups,
// layout groups), their records and enumerations with the class registry.

namespace engine {

class ClassRegistry;

void RegisterUiClasses(ClassRegistry& registry);

}  // namespace engine
