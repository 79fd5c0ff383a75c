#pragma once
// The settings panel: opens and closes, and switches vibration and sound, each saved at once.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class Setting : public engine::Component {
 public:
  static constexpr const char* vibrationKey = "Vibrate";
  static constexpr const char* soundKey = "Sound";
  static constexpr const char* kOpenClip = "Setting_Open";
  static constexpr const char* kCloseClip = "Setting_Close";

  // The switches as last loaded or pressed; read by anyone (the haptics before every pulse).
  static bool isVibrationOn;
  static bool isSoundOn;

  engine::Ref<engine::Image> vibrationIcon;
  engine::Ref<engine::Image> soundIcon;
  // Sprite names shown on the icons for each state.
  std::string vibrateOff;
  std::string vibrateOn;
  std::string soundOff;
  std::string soundOn;
  engine::Ref<engine::Animation> anim;
  bool isOpen = false;

  // Gear button: opens a closed panel, closes an open one.
  void OnGearClick();
  void OnVibrateClick();
  void OnSoundClick();

 protected:
  void Awake() override;

 private:
  void ShowIcons();

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
