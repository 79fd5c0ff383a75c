#pragma once
// The upgrade screen: a once-per-scene panel with no behaviour of its own.

#include "game/ui/GameUIPanelSingletone.h"

namespace game {

class UpgradePanel : public GameUIPanelSingletone<UpgradePanel> {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace game
