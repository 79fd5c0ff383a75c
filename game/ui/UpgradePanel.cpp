/*
 * Registers the singleton base first, because the panel's own entry then names it as its base.
 */
#include "game/ui/UpgradePanel.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void UpgradePanel::RegisterClass(engine::ClassRegistry& registry) {
  GameUIPanelSingletone<UpgradePanel>::RegisterClass(registry, "GameUIPanelSingletone<UpgradePanel>");
  registry.Register<UpgradePanel>("UpgradePanel").Base<GameUIPanelSingletone<UpgradePanel>>();
}

}  // namespace game
