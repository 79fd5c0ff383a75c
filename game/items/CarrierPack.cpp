/*
 * Registers the field-less base that concrete packs name in their own registration.
 */
#include "game/items/CarrierPack.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void CarrierPack::RegisterClass(engine::ClassRegistry& registry) { registry.Register<CarrierPack>("CarrierPack"); }

}  // namespace game
