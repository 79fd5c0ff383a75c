/*
 * Hands the item classes to the engine's RegisterClasses as one type list. The classes describe
 * their own fields and bases; what this code adds is the set and its order.
 */
#include "game/items/ItemsClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/items/CarrierPack.h"
#include "game/items/CarrierPack_Bag.h"
#include "game/items/CarrierPack_Stack.h"
#include "game/items/Collectible.h"
#include "game/items/Container.h"
#include "game/items/DefaultValue.h"
#include "game/items/GeometricFormula.h"
#include "game/items/InteractZone.h"
#include "game/items/InteractZone_Tutorial.h"
#include "game/items/InteractZone_timed.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryMaxNotif.h"
#include "game/items/InventorySlot.h"
#include "game/items/InventorySlot_UI.h"
#include "game/items/Inventory_UI.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem.h"
#include "game/items/PickupItem_Currency.h"
#include "game/items/PickupItem_Item.h"
#include "game/items/ResourceCollector.h"
#include "game/items/StackLayout.h"
#include "game/items/StackLayout_Grid3D.h"
#include "game/items/UICollectibleHelper.h"
#include "game/items/UnlockResource.h"

namespace game {

void RegisterItemsClasses(engine::ClassRegistry& registry) {
  // Keep a base ahead of its derived classes when adding one: InventorySlot stands before
  // InventorySlot_UI, and PickupItem before PickupItem_Item and PickupItem_Currency.
  // PooledBehaviour, the base of InventorySlot, PickupItem and ItemTransfer, is not in the list,
  // so this call does not register it.
  engine::RegisterClasses<GeometricFormula, ItemType, DefaultValue, Inventory, InventorySlot, InventorySlot_UI,
                          Inventory_UI, InventoryMaxNotif, ItemTransfer, PickupItem, PickupItem_Item,
                          PickupItem_Currency, Container, Collectible, UICollectibleHelper, StackLayout,
                          StackLayout_Grid3D, CarrierPack, CarrierPack_Bag, CarrierPack_Stack, UnlockResource,
                          InteractZone, InteractZone_Tutorial, InteractZone_timed, ResourceCollector>(registry);
}

}  // namespace game
