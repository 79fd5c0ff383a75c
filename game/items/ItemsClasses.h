#pragma once
// Registers the item and carrying classes.

namespace engine {
class ClassRegistry;
}

namespace game {

void RegisterItemsClasses(engine::ClassRegistry& registry);

}  // namespace game
