/*
 * Fills one row of a requirement list from a soldier kind. Create clones the template under the
 * parent, switches the clone on, sets its two icons and passes the count to SetNum. Image and text
 * references left unset are skipped.
 */
#include "game/world/requirmentSlot.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/army/SoldierData.h"
#include "game/items/ItemType.h"

namespace game {

requirmentSlot& requirmentSlot::Create(const requirmentSlot& slotTemplate, engine::Object& parent,
                                       const SoldierData& data) {
  engine::Object& copy = engine::Instantiate(slotTemplate.object(), &parent);
  // Switched on explicitly, so the template itself can stay inactive.
  copy.SetActive(true);
  auto& slot = *copy.GetComponent<requirmentSlot>();
  // A kind without a required item keeps the sprite copied from the template.
  if (slot.item_img && data.RequiredItem) slot.item_img->sprite = data.RequiredItem->Icon;
  if (slot.soldier_img) slot.soldier_img->sprite = data.Icon;
  slot.SetNum(data.ItemCount);
  return slot;
}

void requirmentSlot::SetNum(int num) {
  if (num_txt) num_txt->text = "x" + std::to_string(num);
}

void requirmentSlot::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<requirmentSlot>("requirmentSlot")
      .Fields("num_txt", &requirmentSlot::num_txt, "soldier_img", &requirmentSlot::soldier_img, "item_img",
              &requirmentSlot::item_img);
}

}  // namespace game
