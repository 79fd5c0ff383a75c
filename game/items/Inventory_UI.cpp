#include "game/items/Inventory_UI.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "game/items/IItemContainer.h"
#include "game/items/ItemType.h"

namespace game {

void Inventory_UI::Start() { StartSequence(Bind()); }

// One frame's wait lets the container's owner set it up first (a collector is initiated on its
// own first frame). The connections end with this component; an asset container outlives it, and
// a collector's events go with the collector.
engine::Sequence Inventory_UI::Bind() {
  co_await engine::NextFrame{};
  _transform = object().GetComponent<engine::RectTransform>();
  target = targetObject.Find<IItemContainer>();
  if (!target) {
    object().SetActive(false);
    co_return;
  }
  PopulateSlots();
  engine::Ref<Inventory_UI> self(this);
  refresh_ = target->SubscribeItemRefresh([self] {
    if (self) self->PopulateSlots();
  });
  update_ = target->SubscribeInventoryUpdate([self](ItemType& type, int count) {
    if (self) self->UpdateSlotValue(type, count);
  });
}

void Inventory_UI::PopulateSlots() {
  for (auto& [type, slot] : Slots)
    if (slot) slot->object().SetActive(false);
  Slots.clear();
  if (!target || !targetObject.get()) return;
  for (const ItemMap::Entry& e : target->ContainerItems()) CreateSlot(*e.type, e.count);
}

// A slot taken back from its pool in the same frame it was returned is still a child of this row
// where it stood; moving it last keeps the promise that a type coming back joins the row's end.
void Inventory_UI::CreateSlot(ItemType& type, int count) {
  if (!Slots_pref) return;
  InventorySlot* slot = Slots_pref->Create(&object(), type, count);
  if (!slot) return;
  slot->object().SetSiblingIndex(object().children().size() - 1);
  if (auto* layout = object().GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) layout->ForceRebuild();
  Slots.emplace_back(&type, slot);
  if (count == 0) EmptySlot(type);
}

void Inventory_UI::UpdateSlotValue(ItemType& type, int count) {
  InventorySlot* slot = SlotOf(type);
  if (!slot) {
    CreateSlot(type, count);
    return;
  }
  slot->SetNum(count);
  if (count == 0) EmptySlot(type);
}

void Inventory_UI::EmptySlot(ItemType& type) {
  auto it = std::find_if(Slots.begin(), Slots.end(), [&](const auto& s) { return s.first == &type; });
  if (it == Slots.end()) return;
  InventorySlot* slot = it->second.get();
  if (slot && slot->IsCheckable) {
    slot->Check();
    return;
  }
  if (!type.TakeSpace) return;
  if (slot) slot->object().SetActive(false);
  Slots.erase(it);
}

InventorySlot* Inventory_UI::SlotOf(const ItemType& type) const {
  for (const auto& [t, slot] : Slots)
    if (t == &type) return slot.get();
  return nullptr;
}

void Inventory_UI::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Inventory_UI>("Inventory_UI")
      .Fields("targetObject", &Inventory_UI::targetObject, "Slots_pref", &Inventory_UI::Slots_pref)
      .Operation("PopulateSlots", &Inventory_UI::PopulateSlots);
}

}  // namespace game
