#pragma once
// The in-game screen: opens when the game starts; an overlay that leaves the game playable.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "game/ui/GameUIPanel.h"

namespace game {

class GamePlayPanel : public GameUIPanel {
 public:
  // A popup, so that the joystick and camera moves stay on while the in-game screen is up.
  bool IsPopup() const override { return true; }

 protected:
  void Start() override;

  void OnShow() override {}
  void OnHide() override {}

 private:
  engine::ScopedConnection gameStart_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
