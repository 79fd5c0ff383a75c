#pragma once
// Registers the camera's classes.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterCameraClasses(engine::ClassRegistry& registry);

}  // namespace game
