#pragma once
// An inventory slot on the interface: an icon image, a count label and an optional check mark.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/InventorySlot.h"

namespace game {

class InventorySlot_UI : public InventorySlot {
 public:
  engine::Ref<engine::Image> icon_img;
  engine::Ref<engine::Text> num_txt;
  engine::Ref<engine::Object> check_go;  // may be empty

  // The icon's centre on the screen (pixels, z 0): an overlay interface's world position.
  engine::Vec3 CollectPos() const override;
  // Shows the type's icon and hides the check mark.
  void SetType(ItemType& type) override;
  // Shows the count in plain decimal digits.
  void SetNum(int count) override;
  // Empties the label and shows the check mark.
  void Check() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
