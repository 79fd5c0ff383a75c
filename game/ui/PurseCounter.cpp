/*
 * Writes the purse's amount of one item type into a text at start, then again from each inventory
 * update for that type.
 */
#include "game/ui/PurseCounter.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"

namespace game {

void PurseCounter::Start() {
  Inventory* held = purse.get();
  ItemType* counted = type.get();
  if (!held || !counted) return;
  Show(held->GetAmount(*counted));
  // The event's amount is shown as it comes, as a total and not as a difference; updates for other
  // types are ignored.
  updates_ = held->InventoryUpdateEvent.Add([this](ItemType& changed, int amount) {
    if (&changed == type.get()) Show(amount);
  });
}

void PurseCounter::Show(int amount) {
  if (engine::Text* text = amountTxt.get()) text->text = std::to_string(amount);
}

void PurseCounter::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PurseCounter>("PurseCounter")
      .Fields("purse", &PurseCounter::purse, "type", &PurseCounter::type, "amountTxt", &PurseCounter::amountTxt);
}

}  // namespace game
