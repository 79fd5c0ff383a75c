#include "game/ui/GameUIPanel.h"

#include "engine/assets/ClassRegistry.h"
#include "game/ui/GameUIPanelsManager.h"

namespace game {

// The manager hears of an opening after the panel's own reactions, so that an OpenedEvent handler
// still sees no panel counted on the first opening.
void GameUIPanel::Show() {
  if (!object().activeInHierarchy() || isActive_) return;
  isActive_ = true;
  if (content) content->SetActive(true);
  OnShow();
  OpenedEvent.Invoke();
  GameUIPanelsManager::PanelUpdate(*this);
}

// ...and of a closing before them, so that a ClosedEvent handler sees the count already lowered.
void GameUIPanel::Hide() {
  if (!object().activeInHierarchy() || !isActive_) return;
  isActive_ = false;
  GameUIPanelsManager::PanelUpdate(*this);
  OnHide();
  ClosedEvent.Invoke();
  if (content) content->SetActive(false);
}

// A delayed call of no delay runs after the frame update, when every component that joins the
// manager's broadcasts on its first frame (the character controller, the camera focus) has done so.
void GameUIPanel::Start() {
  if (showOnStart) Invoke("Show", 0.f, [this] { Show(); });
}

// A destroyed panel gives back its count but runs none of its closing reactions: its content goes
// with the scene anyway.
void GameUIPanel::OnDestroy() {
  if (!isActive_) return;
  isActive_ = false;
  GameUIPanelsManager::PanelUpdate(*this);
}

void GameUIPanel::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameUIPanel>("GameUIPanel")
      .Fields("content", &GameUIPanel::content, "showOnStart", &GameUIPanel::showOnStart)
      .Operation("Show", [](GameUIPanel& p) { p.Show(); })
      .Operation("Hide", [](GameUIPanel& p) { p.Hide(); });
}

}  // namespace game
