#pragma once
// Registers the audio components (sources, listener) and their enumerations with the class registry.

namespace engine {

class ClassRegistry;

void RegisterAudioClasses(ClassRegistry& registry);

}  // namespace engine
