#pragma once
// Binds a PanelEvent asset to the panel on the same object while this component is enabled.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GameUIPanel.h"
#include "game/ui/PanelEvent.h"

namespace game {

class UIPanelEventConnector : public engine::Component {
 public:
  engine::Ref<PanelEvent> panelEvent;
  // The panel on this object, found when the component is created.
  engine::Ref<GameUIPanel> uiPanel;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Disconnect();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
