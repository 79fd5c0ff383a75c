#pragma once
// Class-wide count of the open panels; tells the game when the first opens and the last closes.

#include "engine/core/Event.h"

namespace game {

class GameUIPanel;

class GameUIPanelsManager {
 public:
  GameUIPanelsManager() = delete;

  static inline engine::OwnedEvent<GameUIPanelsManager> OnAnyPanelShow;
  static inline engine::OwnedEvent<GameUIPanelsManager> OnAllPanelsHide;
  // Shown panels that are not popups. Never reset during a run: panels give their count back.
  static inline int activePanels = 0;

  static bool IsAnyPanelActive() { return activePanels > 0; }
  // Called by a panel each time it shows, hides or is destroyed while shown.
  static void PanelUpdate(const GameUIPanel& panel);

  // Puts the count back to 0 and drops every handler (tests, a new run).
  static void ResetClassState();
};

}  // namespace game
