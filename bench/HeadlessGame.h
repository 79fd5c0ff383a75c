#pragma once
// The game as a headless run makes it (the same session as the game's own), for benchmarks of
// whole frames. Progress is saved in a fresh temporary folder that goes with it.

#include <filesystem>
#include <memory>

namespace app {
class GameSession;
}  // namespace app

namespace engine {
class Runtime;
}  // namespace engine

namespace benchsupport {

class HeadlessGame {
 public:
  // autoplay: the built-in player drives the pointer, as with --autoplay.
  explicit HeadlessGame(bool autoplay);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // One frame of 1/60 s.
  void Frame();
  // The build index of the active scene.
  int sceneIndex() const;
  engine::Runtime& runtime() const;

 private:
  std::filesystem::path saveDir_;
  std::unique_ptr<app::GameSession> session_;
};

}  // namespace benchsupport
