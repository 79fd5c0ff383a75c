/*
 * Turns the program's arguments into an Options value, or into an exit status when the run should
 * stop at once. Each option is bound to a field of the result, so parsing writes straight into it
 * and options that were not given keep their defaults. The validators check numeric text before it
 * is converted. Help, version and usage errors end the parse by exception, and each is turned into
 * the exit code that the caller tests first.
 */
#include "app/Options.h"

#include "app/ExitCode.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <spdlog/fmt/fmt.h>

namespace app {

namespace {

// Validators run on the text before CLI11 converts it, so a number that does not fit the option's
// type, or NaN (which every comparison lets through), is refused here with the range it must be in.
CLI::Validator WholeNumberIn(long long min, long long max) {
  const std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // CLI11 takes an empty string from the check as acceptance and anything else as the error
  // message; the range text also serves as the option's description in the help.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        long long value = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, value);
        // The whole text must be consumed: "12x" converts to 12 but stops before the end, so it is
        // refused, as are empty text and numbers beyond long long.
        if (error != std::errc() || at != end || value < min || value > max) return "'" + text + "' is not " + range;
        return {};
      },
      range);
}

CLI::Validator NumberIn(double min, double max) {
  const std::string range = fmt::format("a number from {:g} to {:g}", min, max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        char* end = nullptr;
        // strtod sets errno only on failure, so a stale ERANGE would otherwise refuse a good
        // number.
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        // Empty text needs its own test: strtod yields 0 and leaves end on the terminator, which
        // would pass where 0 is in range. The isfinite test stops "nan" and "inf", which strtod
        // accepts.
        if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < min || value > max)
          return "'" + text + "' is not " + range;
        return {};
      },
      range);
}

}  // namespace

std::string DefaultSaveDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/harvest-legion";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/harvest-legion";
  // With neither variable, the folder is relative to the working directory.
  return "harvest-legion-save";
}

ParseResult ParseCommandLine(int argc, char** argv) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{"Harvest Legion: harvest, recruit, march to war."};
  cli.set_version_flag("--version", "harvest-legion 0.1");
  cli.add_flag("--headless", o.headless, "no window, no drawing, no audio device: the simulation only");
  cli.add_option("--frames", o.frames, "run this many frames, then quit")->check(WholeNumberIn(0, kMaxFrames));
  cli.add_option("--seconds", o.seconds, "run this many seconds of game time, then quit")
      ->check(NumberIn(0.0, kMaxSeconds));
  cli.add_option("--fixed-dt", o.fixedDt, "frame time of a deterministic run (default 1/60 when headless)")
      ->check(NumberIn(kMinFixedDt, kMaxFixedDt));
  cli.add_option("--save-dir", o.saveDir, "folder of the saved progress and analytics");
  cli.add_option("--dump-state", o.dumpState, "on exit, write a JSON snapshot of the game to this file");
  cli.add_option("--content", o.content, "the content folder");
  cli.add_option("--input", o.input, "replay the pointer events of this file (NDJSON: t, kind, x, y)");
  cli.add_option("--record", o.record, "record the run's pointer events to this file");
  cli.add_flag("--autoplay", o.autoplay, "a built-in player drives the pointer through the game's loop");
  cli.add_option("--screenshot", o.screenshot, "write the last frame as PNG (window runs)");
  cli.add_option("--scene", o.scene, "start at this build index")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "seed of the random number service");
  cli.add_option("--width", o.width, "window or virtual screen width, pixels")->check(CLI::PositiveNumber);
  cli.add_option("--height", o.height, "window or virtual screen height, pixels")->check(CLI::PositiveNumber);
  cli.add_option("--kill-after-frame", o.killAfterFrame, "developer: kill the process right after this frame")
      ->check(WholeNumberIn(1, kMaxFrames))
      ->group("Developer");
  cli.add_option("--trace-saves", o.traceSaves,
                 "developer: run the save broadcast every frame and write each frame's changes to this file")
      ->group("Developer");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version exceptions derive from ParseError, so they must be caught before it. The
    // code for help is 0, yet the optional is then set, which still ends the run.
    result.exitCode = cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    result.exitCode = cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line that says what was wrong, then the usual hint.
    std::cerr << "harvest-legion: " << e.what() << " (see --help)\n";
    result.exitCode = StatusOf(ExitCode::BadUsage);
  }
  if (o.saveDir.empty()) o.saveDir = DefaultSaveDir();
  return result;
}

}  // namespace app
