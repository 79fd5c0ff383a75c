/*
 * Plays rumble pulses on a game controller through SDL, behind a replaceable current instance.
 * Current returns the installed object or a default that reports NoController, so callers need no
 * null check. SdlControllerRumble keeps one controller open between pulses, closes it once it is
 * detached and then looks for another.
 */
#include "engine/platform/ControllerRumble.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

class NoControllerRumble : public ControllerRumble {
 public:
  RumbleResult Rumble(const RumblePulse&) override { return RumbleResult::NoController; }
};

ControllerRumble* gInstalled = nullptr;

Uint16 Strength(float s) { return static_cast<Uint16>(std::lround(std::clamp(s, 0.f, 1.f) * 0xFFFF)); }

}  // namespace

ControllerRumble& ControllerRumble::Current() {
  static NoControllerRumble none;
  return gInstalled ? *gInstalled : none;
}

void ControllerRumble::SetCurrent(ControllerRumble* rumble) { gInstalled = rumble; }

SdlControllerRumble::SdlControllerRumble() {
  initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!initialised_) spdlog::info("controller rumble: no game controller support ({})", SDL_GetError());
}

SdlControllerRumble::~SdlControllerRumble() {
  // The controller is closed before its subsystem is shut down, and the subsystem is quit only if
  // its start succeeded, since SDL counts the two against each other.
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The controller is looked for when a pulse is wanted, not every frame: pulses are rare, and a
// controller plugged in meanwhile is found by the next one.
RumbleResult SdlControllerRumble::Rumble(const RumblePulse& pulse) {
  if (!initialised_) return RumbleResult::NoController;
  auto* controller = static_cast<SDL_GameController*>(controller_);
  if (controller && !SDL_GameControllerGetAttached(controller)) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
  }
  // Stops at the first controller that opens; a failed open leaves null and the search goes on.
  for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
  // Stored even when null, so a handle closed above is not used or closed again.
  controller_ = controller;
  if (!controller) return RumbleResult::NoController;
  // A negative duration would turn into a huge unsigned one, so it becomes 0.
  const Uint32 ms = static_cast<Uint32>(std::max(pulse.milliseconds, 0));
  if (SDL_GameControllerRumble(controller, Strength(pulse.lowFrequency), Strength(pulse.highFrequency), ms) != 0)
    return RumbleResult::Unsupported;
  return RumbleResult::Rumbled;
}

}  // namespace engine
