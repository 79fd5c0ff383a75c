#pragma once
// The start screen: a tap hides it and starts the game; its prompt pulses while it is shown.

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/ui/GameUIPanel.h"

namespace game {

class StartPanel : public GameUIPanel {
 public:
  // The prompt's pulse, played from its default clip whenever the screen shows; may be empty.
  engine::Ref<engine::Animation> prompt;

  // Bound to the start screen's tap area: hides the panel, then raises GameStartEvent.
  void TapToStart();

 protected:
  void OnShow() override;
  void OnHide() override {}

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
