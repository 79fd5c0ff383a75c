/*
 * Takes one session from start to quit; a stop during start skips the rest.
 */
#include "app/GameApp.h"

#include "app/GameSession.h"

namespace app {

int RunGame(const Options& options) {
  GameSession session(options);
  if (const auto stop = session.Start()) return StatusOf(*stop);
  session.Run();
  return StatusOf(session.Quit());
}

}  // namespace app
