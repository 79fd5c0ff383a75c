/*
 * Registers the requirement record's item type and unit count under the names given as strings.
 */
#include "game/items/UnlockResource.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void UnlockResource::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<UnlockResource>("UnlockResource")
      .Fields("type", &UnlockResource::type, "Count", &UnlockResource::Count);
}

}  // namespace game
