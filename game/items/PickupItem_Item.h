#pragma once
// A pickup of one unit of an item type for the carrier's inventory; a full carrier makes it bounce.

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem.h"

namespace game {

class HyperAudioEvent;

class PickupItem_Item : public PickupItem {
 public:
  engine::Ref<ItemType> type;
  engine::Ref<HyperAudioEvent> collect_sfx;  // may be empty
  // Seconds → world height of the graphic while bouncing; its last key's time is the bounce's length.
  engine::AnimationCurve bounceCurve;
  engine::SequenceHandle currentBounce;

  ItemType* DropType() const { return type.get(); }

  // Taken: no longer collectable, the sound plays, a running throw stops. Refused: bounces, unless
  // it is still being thrown or already bouncing.
  void Collect(Container& catcher) override;

 private:
  engine::Sequence Bounce();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
