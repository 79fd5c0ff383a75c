#pragma once
// Registers the interaction zones, the resource collector and its requirement record.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterStationClasses(engine::ClassRegistry& registry);

}  // namespace game
