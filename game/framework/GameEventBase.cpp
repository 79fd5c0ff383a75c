#include "game/framework/GameEventBase.h"

namespace game {

// An event is spent by being raised, whether or not anyone listens: a run-once event raised before
// its listeners arrive stays silent for them.
bool GameEventBase::CanRaise() {
  if (runOnce() && isActive) return false;
  isActive = true;
  return true;
}

}  // namespace game
