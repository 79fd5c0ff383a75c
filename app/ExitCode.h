#pragma once
// What the game's exit status says.

namespace app {

enum class ExitCode : int {
  Ok = 0,        // a normal quit
  Failed = 1,    // bad content, progress not saved, a dump or picture not written, a fatal error
  BadUsage = 2,  // what the command line asks cannot run: a bad option, input file or scene
};

inline int StatusOf(ExitCode code) { return static_cast<int>(code); }

}  // namespace app
