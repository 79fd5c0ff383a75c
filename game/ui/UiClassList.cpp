/*
 * Hands the interface classes to the registry in a single call.
 */
#include "game/ui/UiClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/ui/CashUIManager.h"
#include "game/ui/GamePlayPanel.h"
#include "game/ui/GameUIPanel.h"
#include "game/ui/MuteBtn.h"
#include "game/ui/PanelEvent.h"
#include "game/ui/PurseCounter.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/StartPanel.h"
#include "game/ui/TextPopup.h"
#include "game/ui/TextSet_int.h"
#include "game/ui/UIPanelEventConnector.h"
#include "game/ui/UpgradePanel.h"
#include "game/ui/VisualUpgrade.h"

namespace game {

void RegisterUiClasses(engine::ClassRegistry& registry) {
  // GameUIPanel stands before the panels derived from it. The singleton base of UpgradePanel is
  // not listed, because UpgradePanel::RegisterClass registers it itself just before its own entry.
  engine::RegisterClasses<GameUIPanel, PurseCounter, StartPanel, GamePlayPanel, UpgradePanel, PanelEvent,
                          UIPanelEventConnector, CashUIManager, TextSet_int, VisualUpgrade, MuteBtn, SettingBtn,
                          TextPopup>(registry);
}

}  // namespace game
