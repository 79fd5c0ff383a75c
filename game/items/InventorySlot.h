#pragma once
// One shown item type in an inventory row: its icon and count; a checkable slot shows a check mark
// when emptied instead of disappearing.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "game/framework/PooledBehaviour.h"

namespace engine {
class Object;
}

namespace game {

class ItemType;

class InventorySlot : public PooledBehaviour {
 public:
  // Set on the template: an emptied slot shows a check mark instead of disappearing.
  bool IsCheckable = false;

  // Called on a template: a switched-on copy under parent, its local placement kept, showing type and count.
  InventorySlot* Create(engine::Object* parent, ItemType& type, int count);

  // Where flying items aim at this slot (world position; screen pixels for an interface slot).
  virtual engine::Vec3 CollectPos() const = 0;
  virtual void SetType(ItemType& type) = 0;
  virtual void SetNum(int count) = 0;
  virtual void Check() = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
