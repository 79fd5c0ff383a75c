/*
 * Reads the world part of a saved key from LevelLoad::WorldKey at each call, so keys built later
 * follow a change of world.
 */
#include "game/framework/SaveKey.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/LevelLoad.h"

namespace game {

std::string SaveKey::Level() const { return LevelLoad::WorldKey; }

void SaveKey::RegisterClass(engine::ClassRegistry& registry) { registry.Register<SaveKey>("SaveKey"); }

}  // namespace game
