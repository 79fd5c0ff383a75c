#pragma once
// Registers the captured items, the buildings with their characters and the repairable sites.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterCaptureClasses(engine::ClassRegistry& registry);

}  // namespace game
