#include "game/items/LayoutClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/items/CarrierPack_Bag.h"
#include "game/items/CarrierPack_Stack.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/StackLayout_Grid3D.h"

namespace game {

// Registered apart from the other item classes: the renderer's bounds and the collider's bounds
// are two engine types of one name, so no file may see both the mesh renderer and the pickups.
void RegisterItemsLayoutClasses(engine::ClassRegistry& r) {
  r.Register<StackLayout>("StackLayout").Base<engine::Component>();
  r.Register<StackLayout_Grid3D>("StackLayout_Grid3D")
      .Base<StackLayout>()
      .Field("rows", &StackLayout_Grid3D::rows)
      .Field("cols", &StackLayout_Grid3D::cols)
      .Field("center", &StackLayout_Grid3D::center)
      .Field("rotation", &StackLayout_Grid3D::rotation)
      .Field("cellsSpace", &StackLayout_Grid3D::cellsSpace)
      .Field("cellsScale", &StackLayout_Grid3D::cellsScale)
      .Field("scaleReference", &StackLayout_Grid3D::scaleReference);
  r.Register<CarrierPack>("CarrierPack").Base<engine::Component>();
  r.Register<CarrierPack_Bag>("CarrierPack_Bag").Base<CarrierPack>().Field("anim", &CarrierPack_Bag::anim);
  r.Register<StackPiece>("StackPiece").Field("type", &StackPiece::type).Field("piece", &StackPiece::piece);
  r.Register<CarrierPack_Stack>("CarrierPack_Stack")
      .Base<CarrierPack>()
      .Field("inventory", &CarrierPack_Stack::inventory)
      .Field("layout", &CarrierPack_Stack::layout)
      .Field("pieces", &CarrierPack_Stack::pieces)
      .Field("popDuration", &CarrierPack_Stack::popDuration);
}

}  // namespace game
