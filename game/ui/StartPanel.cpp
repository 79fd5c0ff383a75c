#include "game/ui/StartPanel.h"

#include "game/framework/GameStartEvent.h"

namespace game {

// Hiding first: handlers of the start event find the start screen already gone.
void StartPanel::TapToStart() {
  Hide();
  GameStartEvent::Invoke();
}

}  // namespace game
