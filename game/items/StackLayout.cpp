/*
 * Registers the abstract layout base by name alone, with no fields.
 */
#include "game/items/StackLayout.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void StackLayout::RegisterClass(engine::ClassRegistry& registry) { registry.Register<StackLayout>("StackLayout"); }

}  // namespace game
