#include "game/world/Cage.h"

namespace game {

void Cage::Activate(std::function<void()> unlockCallBack) {
  isactive = false;
  unlockEvent = std::move(unlockCallBack);
}

void Cage::Unlock() {
  if (!BeginUnlock()) return;
  if (unlockEvent) unlockEvent();
  Deactive();
  CapturedItem::Unlock();
}

}  // namespace game
