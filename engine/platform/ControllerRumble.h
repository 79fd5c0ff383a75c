#pragma once
// Rumble of an attached game controller: the desktop stand-in for a phone's vibrator.

#include <string_view>

namespace engine {

// One pulse: motor strengths 0..1 and a length in milliseconds.
struct RumblePulse {
  float lowFrequency = 0.f;   // the heavy motor
  float highFrequency = 0.f;  // the light motor
  int milliseconds = 0;
};

enum class RumbleResult { Rumbled, NoController, Unsupported };

class ControllerRumble {
 public:
  virtual ~ControllerRumble() = default;

  // The installed rumble, else one that has no controller (headless runs, tests).
  static ControllerRumble& Current();
  // Installs a rumble (nullptr: none again); the caller keeps it alive meanwhile.
  static void SetCurrent(ControllerRumble* rumble);

  // Starts the pulse, replacing one that is still running.
  virtual RumbleResult Rumble(const RumblePulse& pulse) = 0;
};

// Rumbles the first attached SDL game controller (SDL_GameControllerRumble). Opens the SDL game
// controller subsystem while it exists; the window's event pump notices controllers coming and going.
class SdlControllerRumble : public ControllerRumble {
 public:
  SdlControllerRumble();
  ~SdlControllerRumble() override;
  SdlControllerRumble(const SdlControllerRumble&) = delete;
  SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

  RumbleResult Rumble(const RumblePulse& pulse) override;

 private:
  void* controller_ = nullptr;  // SDL_GameController
  bool initialised_ = false;
};

}  // namespace engine
