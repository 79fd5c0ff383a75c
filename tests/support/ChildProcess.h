#pragma once
// Runs the game binary as a child process and reports how it ended, for end-to-end tests.

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

struct ChildResult {
  bool exited = false;    // ended through exit()
  int exitCode = -1;      // when exited
  int signal = 0;         // when killed by a signal
  std::string output;     // stdout and stderr together
};

// Runs HL_GAME_BINARY with the arguments and waits for it to end.
ChildResult RunGame(const std::vector<std::string>& args);

}  // namespace testsupport
