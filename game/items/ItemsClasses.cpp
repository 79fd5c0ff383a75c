/*
 * Describes the item classes to the class registry: the name of each, its base, and the members
 * and operations reachable by name. RegisterItemsClasses is the entry point and runs the group
 * helpers in a fixed order, each adding to the same registry. Members that hold run-time state,
 * such as a flight's elapsed time or a row's current slots, are left out and are set up by the
 * classes themselves. The strings are separate from the C++ names, so renaming a member does not
 * rename its entry.
 */
#include "game/items/ItemsClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/framework/AutoUnloadAsset.h"
#include "game/framework/PooledBehaviour.h"
#include "game/items/Collectible.h"
#include "game/items/CarrierPack.h"
#include "game/items/Container.h"
#include "game/items/DefaultValue.h"
#include "game/items/DestrcutionType.h"
#include "game/items/GeometricFormula.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryMaxNotif.h"
#include "game/items/InventorySlot_UI.h"
#include "game/items/Inventory_UI.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/items/LayoutClasses.h"
#include "game/items/PickupItem_Currency.h"
#include "game/items/PickupItem_Item.h"
#include "game/items/StationClasses.h"
#include "game/items/UICollectibleHelper.h"
#include "game/player/InputProvider.h"

namespace game {

namespace {

void RegisterItemData(engine::ClassRegistry& r) {
  // The enum goes into the global enum registry, not into r, and comes before the requiredTool
  // field that has this type.
  engine::EnumRegistry::Global().Register<DestrcutionType>("DestrcutionType", {{"Mine", DestrcutionType::Mine},
                                                                               {"Chop", DestrcutionType::Chop},
                                                                               {"Harvest", DestrcutionType::Harvest},
                                                                               {"Slice", DestrcutionType::Slice}});
  // Name is more than a label: Load and Save append it to their prefix, so prefix "bag_" and Name
  // "Wood" use the key "bag_Wood", and changing Name leaves the old count behind. Drop refers to
  // ItemTransfer, which is registered only later, in RegisterFlights.
  r.Register<ItemType>("ItemType")
      .Base<engine::DataAsset>()
      .Field("Name", &ItemType::Name)
      .Field("Icon", &ItemType::Icon)
      .Field("Drop", &ItemType::Drop)
      .Field("requiredTool", &ItemType::requiredTool)
      .Field("TakeSpace", &ItemType::TakeSpace);
  // Has no base, unlike the assets and components around it, and precedes Inventory with its
  // defaultValues field.
  r.Register<DefaultValue>("DefaultValue").Field("type", &DefaultValue::type).Field("value", &DefaultValue::value);
  // The counts are run-time state, rebuilt by Load; only the asset's settings are content.
  r.Register<Inventory>("Inventory")
      .Base<AutoUnloadAsset>()
      .Field("save_prefix", &Inventory::save_prefix)
      .Field("defaultValues", &Inventory::defaultValues)
      .Field("maxCapacity", &Inventory::maxCapacity);
}

void RegisterInventoryDisplay(engine::ClassRegistry& r) {
  // IsCheckable sits on the base, so slot kinds derived from it share the setting that
  // Inventory_UI::EmptySlot reads when a count reaches 0.
  r.Register<InventorySlot>("InventorySlot").Base<PooledBehaviour>().Field("IsCheckable", &InventorySlot::IsCheckable);
  r.Register<InventorySlot_UI>("InventorySlot_UI")
      .Base<InventorySlot>()
      .Field("icon_img", &InventorySlot_UI::icon_img)
      .Field("num_txt", &InventorySlot_UI::num_txt)
      .Field("check_go", &InventorySlot_UI::check_go);
  // Slots, target and _transform are not listed because Bind and PopulateSlots fill them after
  // Start. Running PopulateSlots by name is repeatable: it switches off the current slots and
  // builds the row anew, and while target is still null it only leaves the row empty.
  r.Register<Inventory_UI>("Inventory_UI")
      .Base<engine::Component>()
      .Field("targetObject", &Inventory_UI::targetObject)
      .Field("Slots_pref", &Inventory_UI::Slots_pref)
      .Operation("PopulateSlots", &Inventory_UI::PopulateSlots);
  r.Register<InventoryMaxNotif>("InventoryMaxNotif")
      .Base<engine::Component>()
      .Field("target", &InventoryMaxNotif::target)
      .Field("anim", &InventoryMaxNotif::anim)
      .Operation("notif", &InventoryMaxNotif::notif);
}

void RegisterFlights(engine::ClassRegistry& r) {
  // There is no duration field: the flight lasts as long as DropCurve, so a last key at 0.6 gives
  // 0.6 seconds. ObjectInitiated reads that length once per copy, so a later change to a copy's
  // curve does not change its duration. An empty SizeCurve leaves the scale alone.
  r.Register<ItemTransfer>("ItemTransfer")
      .Base<PooledBehaviour>()
      .Field("CurveAmount", &ItemTransfer::CurveAmount)
      .Field("DropCurve", &ItemTransfer::DropCurve)
      .Field("SizeCurve", &ItemTransfer::SizeCurve);
  // The time fields count from the moment the landed pickup becomes collectable, not from the
  // throw. With hasTimeLimit set, timeLimit 10 and fadeTime 2, shrinking starts after 8 seconds
  // and the pickup goes at 10. A fadeTime of 0 skips the shrinking; one longer than timeLimit
  // starts it at once, so the pickup goes before it has fully shrunk.
  r.Register<PickupItem>("PickupItem")
      .Base<PooledBehaviour>()
      .Field("anim", &PickupItem::anim)
      .Field("idleAnimName", &PickupItem::idleAnimName)
      .Field("col", &PickupItem::col)
      .Field("graphic", &PickupItem::graphic)
      .Field("hasTimeLimit", &PickupItem::hasTimeLimit)
      .Field("timeLimit", &PickupItem::timeLimit)
      .Field("fadeTime", &PickupItem::fadeTime)
      .Field("dropCurve", &PickupItem::dropCurve)
      .Field("heightCurve", &PickupItem::heightCurve)
      .Field("rotationSpeedCurve", &PickupItem::rotationSpeedCurve)
      .Field("rotationPower", &PickupItem::rotationPower)
      .Field("ps", &PickupItem::ps)
      .Field("Value", &PickupItem::Value)
      .Operation("Deactive", [](PickupItem& p) { p.Deactive(); });
  // Lists only what it adds; the throw, time limit and Value settings belong to the PickupItem
  // entry, which therefore comes first.
  r.Register<PickupItem_Item>("PickupItem_Item")
      .Base<PickupItem>()
      .Field("type", &PickupItem_Item::type)
      .Field("collect_sfx", &PickupItem_Item::collect_sfx)
      .Field("bounceCurve", &PickupItem_Item::bounceCurve);
  r.Register<PickupItem_Currency>("PickupItem_Currency")
      .Base<PickupItem>()
      .Field("type", &PickupItem_Currency::type)
      .Field("targetInventory", &PickupItem_Currency::targetInventory)
      .Field("collect_ps", &PickupItem_Currency::collect_ps);
  // A pickup's trigger looks for this component on the touching collider's object or its parents,
  // and only when that collider carries the catcher tag.
  r.Register<Container>("Container")
      .Base<engine::Component>()
      .Field("Inventory", &Container::Inventory)
      .Field("inputprovider", &Container::inputprovider)
      .Field("pickDuration", &Container::pickDuration)
      .Field("pack", &Container::pack)
      .Field("pullRadius", &Container::pullRadius);
  r.Register<Collectible>("Collectible")
      .Base<PooledBehaviour>()
      .Field("Icon", &Collectible::Icon)
      .Field("MoveTime", &Collectible::MoveTime)
      .Field("CurveRange", &Collectible::CurveRange)
      .Field("MoveCurve", &Collectible::MoveCurve)
      .Field("SizeDelta", &Collectible::SizeDelta);
  // Only the base is given, so no field or operation of this class can be reached by name through
  // this entry.
  r.Register<UICollectibleHelper>("UICollectibleHelper").Base<engine::Component>();
}

}  // namespace

// Bases before the classes that derive from them; the item data before the components naming it.
void RegisterItemsClasses(engine::ClassRegistry& r) {
  r.Register<GeometricFormula>("GeometricFormula")
      .Base<engine::Component>()
      .Field("handlerPerc", &GeometricFormula::handlerPerc);
  // Must stay ahead of the next two calls, whose classes have fields that refer to item types and
  // inventories.
  RegisterItemData(r);
  RegisterInventoryDisplay(r);
  RegisterFlights(r);
  RegisterItemsLayoutClasses(r);
  RegisterStationClasses(r);
}

}  // namespace game
