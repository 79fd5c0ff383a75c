/*
 * Holds the handler a building arms the cage with and calls it when the cage opens.
 */
#include "game/world/Cage.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void Cage::Activate(std::function<void()> unlockCallBack) {
  isactive = false;
  unlockEvent = std::move(unlockCallBack);
}

void Cage::Unlock() {
  if (!BeginUnlock()) return;
  // This runs before Deactive, so the building's character is already unparented.
  if (unlockEvent) unlockEvent();
  Deactive();
  CapturedItem::Unlock();
}

void Cage::RegisterClass(engine::ClassRegistry& registry) { registry.Register<Cage>("Cage").Base<CapturedItem>(); }

}  // namespace game
