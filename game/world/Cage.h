#pragma once
// A caged character: a captured item that a building arms at start; opening it calls the building
// back. A cage that no building armed counts as already opened and removes itself.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/world/CapturedItem.h"

namespace game {

class Cage : public CapturedItem {
 public:
  std::function<void()> unlockEvent;  // the building's handler
  bool isactive = true;               // false once a building armed the cage

  using CapturedItem::Activate;
  // Arms the cage for a building (not the release, which is the parameterless Activate).
  void Activate(std::function<void()> unlockCallBack);
  void Unlock() override;

 protected:
  bool isUnlocked() const override { return isactive; }

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
