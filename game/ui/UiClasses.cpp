/*
 * Describes the interface classes to the registry: for each, its name, its base, the fields that
 * content may set and the operations that can be called by name. One helper covers the panels and
 * their event asset, the other the widgets. A base that is itself registered here comes before the
 * classes that name it.
 */
#include "game/ui/UiClasses.h"

#include "game/ui/CashUIManager.h"
#include "game/ui/GamePlayPanel.h"
#include "game/ui/GameUIPanel.h"
#include "game/ui/MuteBtn.h"
#include "game/ui/PanelEvent.h"
#include "game/ui/SettingBtn.h"
#include "game/ui/StartPanel.h"
#include "game/ui/TextPopup.h"
#include "game/ui/TextSet_int.h"
#include "game/ui/UIPanelEventConnector.h"
#include "game/ui/UpgradePanel.h"
#include "game/ui/VisualUpgrade.h"

namespace game {

namespace {

// GameUIPanel goes first, since the other panels build on its entry and add only what is their
// own.
void RegisterPanels(engine::ClassRegistry& r) {
  r.Register<GameUIPanel>("GameUIPanel")
      .Base<engine::Component>()
      .Field("content", &GameUIPanel::content)
      .Field("showOnStart", &GameUIPanel::showOnStart)
      .Operation("Show", [](GameUIPanel& p) { p.Show(); })
      .Operation("Hide", [](GameUIPanel& p) { p.Hide(); });
  r.Register<StartPanel>("StartPanel")
      .Base<GameUIPanel>()
      .Field("prompt", &StartPanel::prompt)
      .Operation("TapToStart", &StartPanel::TapToStart);
  r.Register<GamePlayPanel>("GamePlayPanel").Base<GameUIPanel>();
  // Must stay ahead of the next statement, which names this singleton base as the base of
  // UpgradePanel.
  RegisterPanelSingletone<UpgradePanel>(r, "GameUIPanelSingletone<UpgradePanel>");
  r.Register<UpgradePanel>("UpgradePanel").Base<GameUIPanelSingletone<UpgradePanel>>();

  // The calls that fill the listener slots take functions, so they are left to code such as
  // UIPanelEventConnector.
  r.Register<PanelEvent>("PanelEvent")
      .Base<engine::DataAsset>()
      .Operation("Show", &PanelEvent::Show)
      .Operation("Hide", &PanelEvent::Hide)
      .Operation("Clear", &PanelEvent::Clear);
  // uiPanel is left out because Awake looks it up on the object.
  r.Register<UIPanelEventConnector>("UIPanelEventConnector")
      .Base<engine::Component>()
      .Field("panelEvent", &UIPanelEventConnector::panelEvent);
}

// Fields found or set at run time (TextSet_int.text, TextPopup.Anim, the popup's amount and fade
// callback) are not content and are not registered.
void RegisterWidgets(engine::ClassRegistry& r) {
  r.Register<CashUIManager>("CashUIManager").Base<engine::Component>().Field("amountTxt", &CashUIManager::amountTxt);
  r.Register<TextSet_int>("TextSet_int")
      .Base<engine::Component>()
      .Field("target", &TextSet_int::target)
      .Field("offset", &TextSet_int::offset);
  r.Register<VisualUpgrade>("VisualUpgrade")
      .Base<engine::Component>()
      .Field("level", &VisualUpgrade::level)
      .Field("upgradeObjects", &VisualUpgrade::upgradeObjects);
  r.Register<MuteBtn>("MuteBtn")
      .Base<engine::Component>()
      .Field("muteImage", &MuteBtn::muteImage)
      .Field("muteSprite", &MuteBtn::muteSprite)
      .Field("unMuteSprite", &MuteBtn::unMuteSprite)
      .Operation("OnClick", &MuteBtn::OnClick);
  r.Register<SettingBtn>("SettingBtn")
      .Base<engine::Component>()
      .Field("content", &SettingBtn::content)
      .Operation("OnClick", &SettingBtn::OnClick);
  // Create is not an operation, as it needs a callback and is called from code on the template.
  r.Register<TextPopup>("TextPopup")
      .Base<PooledBehaviour>()
      .Field("Amount_txt", &TextPopup::Amount_txt)
      .Field("Prefix", &TextPopup::Prefix)
      .Field("AnimPrefix", &TextPopup::AnimPrefix)
      .Operation("AddMoney", &TextPopup::AddMoney)
      .Operation("Deactive", &TextPopup::Deactive);
}

}  // namespace

// Neither helper names a base that the other registers, so these two calls do not depend on their
// order.
void RegisterUiClasses(engine::ClassRegistry& registry) {
  RegisterPanels(registry);
  RegisterWidgets(registry);
}

}  // namespace game
