/*
 * Ties each layer number to the name that content uses for it, so a layer added to the header
 * needs its own line here.
 */
#include "game/framework/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace game {

void NameGameLayers() {
  engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
  engine::LayerMask::SetLayerName(kDestructableLayer, "Destructable");
  engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
  engine::LayerMask::SetLayerName(kPickupLayer, "Pickup");
  engine::LayerMask::SetLayerName(kInteractionLayer, "Interaction");
  engine::LayerMask::SetLayerName(kUnitLayer, "Unit");
}

}  // namespace game
