#include "game/ui/PanelEvent.h"

namespace game {

// The listener runs from a copy: it may empty or refill its own slot while it runs.
void PanelEvent::Show() {
  if (!showListener) return;
  const std::function<void()> listener = showListener;
  listener();
}

void PanelEvent::Hide() {
  if (!hideListener) return;
  const std::function<void()> listener = hideListener;
  listener();
}

void PanelEvent::Clear() {
  showListener = nullptr;
  hideListener = nullptr;
}

}  // namespace game
