#pragma once
// The upgrade screen: a once-per-scene panel with no behaviour of its own.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/ui/GameUIPanelSingletone.h"

namespace game {

class UpgradePanel : public GameUIPanelSingletone<UpgradePanel> {
 protected:
  void OnShow() override {}
  void OnHide() override {}

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
