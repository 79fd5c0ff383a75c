#pragma once
// The "full" badge of an inventory: shown while it has no free space, nudged on every refused add
// and every capacity change.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/feedback/AnimationPlayer.h"

namespace game {

class Inventory;
class ItemType;

class InventoryMaxNotif : public engine::Component {
 public:
  engine::Ref<Inventory> target;
  engine::Ref<AnimationPlayer> anim;  // the badge
  bool isMaxed = false;

  // Shows or closes the badge when fullness changed (the arguments are not used).
  void Check(ItemType* type, int count);
  // Plays the badge's attention clip.
  void notif();

 protected:
  void Awake() override;

 private:
  engine::ScopedConnection capacity_;
  engine::ScopedConnection update_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
