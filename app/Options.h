#pragma once
// The command line of harvest-legion.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// How long a run may be asked to last, and the frame times a fixed step may take: every run that
// is given a length ends, and game time advances at every frame.
inline constexpr long kMaxFrames = 2147483647;
inline constexpr double kMaxSeconds = 1e7;    // seconds of game time, about 116 days
inline constexpr double kMinFixedDt = 1e-4;   // seconds
inline constexpr double kMaxFixedDt = 1.0;    // seconds

struct Options {
  bool headless = false;
  std::optional<long> frames;       // run this many frames, then quit
  std::optional<double> seconds;    // run this many seconds of game time, then quit
  std::optional<double> fixedDt;    // frame time of a deterministic run, seconds
  std::string saveDir;              // where progress.sqlite3 and analytics.ndjson live
  std::string dumpState;            // write the state snapshot here on exit
  std::string content;              // the content folder
  std::string input;                // replay these pointer events (NDJSON)
  std::string record;               // record the run's pointer events here (NDJSON)
  bool autoplay = false;            // a built-in player drives the pointer
  std::string screenshot;           // write the last frame as PNG (window runs)
  int scene = 0;                    // start at this build index
  std::uint64_t seed = 1;
  int width = 1080;
  int height = 1920;
  std::optional<long> killAfterFrame;  // developer: SIGKILL itself after this frame (crash tests)
  std::string traceSaves;              // developer: save every frame and trace the store here
};

// Outcome of parsing: options, or an exit code with the message already printed (help, bad option).
struct ParseResult {
  Options options;
  std::optional<int> exitCode;
};

ParseResult ParseCommandLine(int argc, char** argv);
// The default save folder: $XDG_DATA_HOME/harvest-legion, else ~/.local/share/harvest-legion.
std::string DefaultSaveDir();

}  // namespace app
