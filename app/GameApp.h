#pragma once
// The game as a program: services, the build list, the run loop and the quit path.

#include "app/Options.h"

namespace app {

// Runs the game with these options; returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
