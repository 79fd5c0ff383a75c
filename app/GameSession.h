#pragma once
// One run of the game: what it owns (saves, window, content, services, scenes) and its phases.
//
//   GameSession session(options);
//   if (auto stop = session.Start()) return StatusOf(*stop);  // saves, display, content, services, scene
//   session.Run();                                            // frames until quit, signal or limit
//   return StatusOf(session.Quit());                          // savers, commit, dump, picture

#include <memory>
#include <optional>

#include "app/ExitCode.h"
#include "app/Options.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace app {

class GameSession {
 public:
  explicit GameSession(Options options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Opens the saved progress, the display, the content, the services and the first scene; the
  // status to stop the run with when one of them cannot be had.
  std::optional<ExitCode> Start();
  // Frames until the game quits, a signal stops it or the options' frames or seconds are done.
  void Run();
  // The quit path: every saver writes, the store commits, then the state dump and the picture.
  ExitCode Quit();

  engine::Runtime& runtime() const;
  bool windowed() const;

  struct Parts;

 private:
  Options options_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace app
