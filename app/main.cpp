#include <csignal>
#include <exception>
#include <spdlog/spdlog.h>

#include "app/ExitCode.h"
#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  // A write past the file size limit then fails like one on a full disk, and the store reports it,
  // instead of the signal ending the game on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  try {
    return app::RunGame(parsed.options);
  } catch (const std::exception& e) {
    spdlog::error("fatal: {}", e.what());
    return app::StatusOf(app::ExitCode::Failed);
  }
}
