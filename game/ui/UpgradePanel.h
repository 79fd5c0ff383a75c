#pragma once
// The upgrade screen: a once-per-scene panel with no behaviour of its own.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/ui/GameUIPanelSingletone.h"

namespace game {

class UpgradePanel : public GameUIPanelSingletone<UpgradePanel> {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);

 protected:
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace game
