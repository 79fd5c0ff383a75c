#pragma once
// The mute button: flips the one-shot player's saved mute switch and shows its state.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class MuteBtn : public engine::Component {
 public:
  engine::Ref<engine::Image> muteImage;
  // Sprite names shown while muted and while not.
  std::string muteSprite;
  std::string unMuteSprite;

  // Bound to the button. Without a live AudioPlayer it does nothing.
  void OnClick();

 protected:
  void Start() override;

 private:
  void ShowState();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
