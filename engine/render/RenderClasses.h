#pragma once
// Registers the renderer's components, data assets, records and enumerations.

namespace engine {

class ClassRegistry;

void RegisterRenderClasses(ClassRegistry& registry);

}  // namespace engine
