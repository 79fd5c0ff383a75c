#pragma once
// The start screen: a tap hides it and starts the game.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/ui/GameUIPanel.h"

namespace game {

class StartPanel : public GameUIPanel {
 public:
  // Bound to the start screen's tap area: hides the panel, then raises GameStartEvent.
  void TapToStart();

 protected:
  void OnShow() override {}
  void OnHide() override {}

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
