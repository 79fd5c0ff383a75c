#pragma once
// A row of pooled slots (on an interface layout group) showing the contents of an item container:
// types in the order they entered its map, each slot updated as its count changes.

#include <utility>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game/items/AnyObjectRef.h"
#include "game/items/InventorySlot.h"

namespace game {

class IItemContainer;
class ItemType;

class Inventory_UI : public engine::Component {
 public:
  // The shown container: an inventory asset, or a scene object with a container (a collector).
  AnyObjectRef targetObject;
  engine::Ref<InventorySlot> Slots_pref;
  // The shown slot of each type, in the order they were made.
  std::vector<std::pair<ItemType*, engine::Ref<InventorySlot>>> Slots;
  IItemContainer* target = nullptr;  // found in targetObject on the first frame after Start
  engine::Ref<engine::RectTransform> _transform;

  // Returns every slot to its pool and makes one per entry of the container, in map order.
  void PopulateSlots();
  // Shows a type's new count: makes its slot when it has none, empties it at 0.
  void UpdateSlotValue(ItemType& type, int count);
  void CreateSlot(ItemType& type, int count);
  // At 0: a checkable slot shows its check mark; a plain slot of a space-taking type goes back to
  // its pool; a plain slot of a type that takes no space stays and shows 0.
  void EmptySlot(ItemType& type);

  // The slot shown for type, or nullptr.
  InventorySlot* SlotOf(const ItemType& type) const;

 protected:
  void Start() override;

 private:
  engine::Sequence Bind();

  engine::ScopedConnection refresh_;
  engine::ScopedConnection update_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
