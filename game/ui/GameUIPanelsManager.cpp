#include "game/ui/GameUIPanelsManager.h"

#include "game/ui/GameUIPanel.h"

namespace game {

// OnAnyPanelShow runs before the count goes up, so its handlers still read no panel as active; the
// count never falls below zero, even for a panel whose showing was not counted.
void GameUIPanelsManager::PanelUpdate(const GameUIPanel& panel) {
  if (panel.IsPopup()) return;
  if (panel.IsActive()) {
    if (activePanels == 0) OnAnyPanelShow.Invoke();
    ++activePanels;
    return;
  }
  if (activePanels == 0) return;
  --activePanels;
  if (activePanels == 0) OnAllPanelsHide.Invoke();
}

void GameUIPanelsManager::ResetClassState() {
  activePanels = 0;
  OnAnyPanelShow.Clear();
  OnAllPanelsHide.Clear();
}

}  // namespace game
