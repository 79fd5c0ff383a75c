#include "game/ui/PanelEvent.h"

#include "engine/assets/ClassRegistry.h"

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

void PanelEvent::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PanelEvent>("PanelEvent")
      .Operation("Show", &PanelEvent::Show)
      .Operation("Hide", &PanelEvent::Hide)
      .Operation("Clear", &PanelEvent::Clear);
}

}  // namespace game
