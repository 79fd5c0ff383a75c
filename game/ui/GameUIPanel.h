#pragma once
// An interface screen: shows and hides one content object and tells the panel manager.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class GameUIPanel : public engine::Component {
 public:
  // The object switched on while the panel is shown.
  engine::Ref<engine::Object> content;
  // Shows the panel on the scene's first frame, once every first-frame call of that frame has run.
  bool showOnStart = false;

  // Raised after a panel opens (before the manager hears of it) and as it closes (after the manager).
  engine::OwnedEvent<GameUIPanel> OpenedEvent;
  engine::OwnedEvent<GameUIPanel> ClosedEvent;

  bool IsActive() const { return isActive_; }
  // A popup does not count as an open panel for the manager.
  virtual bool IsPopup() const { return false; }

  // Both do nothing while the panel's own object is inactive in the hierarchy, or when already so.
  virtual void Show();
  virtual void Hide();

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;

 private:
  bool isActive_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
