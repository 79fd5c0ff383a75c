#pragma once
// One row of the pot's requirement board: the item's icon, "x" and the units per soldier, and the
// soldier it makes.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class TextMesh;
}  // namespace engine

namespace game {

class SoldierData;

class requirmentSlot : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> num_txt;
  engine::Ref<engine::Image> soldier_img;
  engine::Ref<engine::Image> item_img;

  // Called on the template: a copy under parent filled from the kind.
  static requirmentSlot& Create(const requirmentSlot& slotTemplate, engine::Object& parent, const SoldierData& data);
  // Writes "x" + num.
  void SetNum(int num);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
