#include "game/ui/UIPanelEventConnector.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

void UIPanelEventConnector::Awake() { uiPanel.Reset(object().GetComponent<GameUIPanel>()); }

// The listeners hold the panel weakly: a binding that outlives the panel does nothing.
void UIPanelEventConnector::OnEnable() {
  if (!panelEvent) return;
  engine::Ref<GameUIPanel> panel = uiPanel;
  panelEvent->RegisterShowListener([panel] {
    if (panel) panel->Show();
  });
  panelEvent->RegisterHideListener([panel] {
    if (panel) panel->Hide();
  });
}

void UIPanelEventConnector::OnDisable() { Disconnect(); }
void UIPanelEventConnector::OnDestroy() { Disconnect(); }

// Empties the asset's slots even when another connector filled them last, as the asset holds only
// one binding and cannot tell whose it is.
void UIPanelEventConnector::Disconnect() {
  if (!panelEvent) return;
  panelEvent->UnregisterShowListener();
  panelEvent->UnregisterHideListener();
}

void UIPanelEventConnector::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<UIPanelEventConnector>("UIPanelEventConnector")
      .Field("panelEvent", &UIPanelEventConnector::panelEvent);
}

}  // namespace game
