#include <exception>
#include <spdlog/spdlog.h>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  try {
    return app::RunGame(parsed.options);
  } catch (const std::exception& e) {
    spdlog::error("fatal: {}", e.what());
    return 1;
  }
}
