/*
 * Writes an item type and its count into interface widgets and reports where the icon sits. Each
 * widget reference is tested before use, so a slot lacking a part still shows the others. SetType
 * followed by SetNum, the order Create uses, undoes an earlier Check on a reused slot.
 */
#include "game/items/InventorySlot_UI.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/items/ItemType.h"

namespace game {

engine::Vec3 InventorySlot_UI::CollectPos() const {
  // Without an icon the slot's own object marks the spot.
  const engine::Object& icon = icon_img ? icon_img->object() : object();
  if (const auto* rect = icon.GetComponent<engine::RectTransform>()) {
    const engine::Vec2 p = rect->screenRect().center();
    return {p.x, p.y, 0.f};
  }
  // No rect transform means no screen rectangle, so this branch gives a world position, not
  // pixels.
  return icon.transform().position();
}

void InventorySlot_UI::SetType(ItemType& type) {
  if (icon_img) icon_img->sprite = type.Icon;
  if (check_go) check_go->SetActive(false);
}

void InventorySlot_UI::SetNum(int count) {
  if (num_txt) num_txt->text = std::to_string(count);
}

void InventorySlot_UI::Check() {
  if (num_txt) num_txt->text.clear();
  if (check_go) check_go->SetActive(true);
}

void InventorySlot_UI::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InventorySlot_UI>("InventorySlot_UI")
      .Base<InventorySlot>()
      .Fields("icon_img", &InventorySlot_UI::icon_img, "num_txt", &InventorySlot_UI::num_txt, "check_go",
              &InventorySlot_UI::check_go);
}

}  // namespace game
