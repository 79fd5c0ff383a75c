#pragma once
// Registers the stack layouts and carrier packs (called by RegisterItemsClasses).

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterItemsLayoutClasses(engine::ClassRegistry& registry);

}  // namespace game
