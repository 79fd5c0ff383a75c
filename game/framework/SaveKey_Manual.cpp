/*
 * Registers the two fields GetKey reads: with CustomKey "Door" in "World_1", useWorldLevel gives
 * "World_1Door", otherwise "Door" in every world.
 */
#include "game/framework/SaveKey_Manual.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void SaveKey_Manual::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SaveKey_Manual>("SaveKey_Manual")
      .Base<SaveKey>()
      .Fields("useWorldLevel", &SaveKey_Manual::useWorldLevel, "CustomKey", &SaveKey_Manual::CustomKey);
}

}  // namespace game
