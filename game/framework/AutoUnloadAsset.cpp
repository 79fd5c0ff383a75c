/*
 * Registers the asset base under its class name, adding no fields.
 */
#include "game/framework/AutoUnloadAsset.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void AutoUnloadAsset::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<AutoUnloadAsset>("AutoUnloadAsset");
}

}  // namespace game
