#include "game/items/ItemsClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/items/CarrierPack.h"
#include "game/items/CarrierPack_Bag.h"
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
  GeometricFormula::RegisterClass(registry);
  ItemType::RegisterClass(registry);
  DefaultValue::RegisterClass(registry);
  Inventory::RegisterClass(registry);
  InventorySlot::RegisterClass(registry);
  InventorySlot_UI::RegisterClass(registry);
  Inventory_UI::RegisterClass(registry);
  InventoryMaxNotif::RegisterClass(registry);
  ItemTransfer::RegisterClass(registry);
  PickupItem::RegisterClass(registry);
  PickupItem_Item::RegisterClass(registry);
  PickupItem_Currency::RegisterClass(registry);
  Container::RegisterClass(registry);
  Collectible::RegisterClass(registry);
  UICollectibleHelper::RegisterClass(registry);
  StackLayout::RegisterClass(registry);
  StackLayout_Grid3D::RegisterClass(registry);
  CarrierPack::RegisterClass(registry);
  CarrierPack_Bag::RegisterClass(registry);
  UnlockResource::RegisterClass(registry);
  InteractZone::RegisterClass(registry);
  InteractZone_Tutorial::RegisterClass(registry);
  InteractZone_timed::RegisterClass(registry);
  ResourceCollector::RegisterClass(registry);
}

}  // namespace game
