/*
 * Runs a whole game session on its own save folder: the constructor creates the folder and starts
 * the session, each frame advances the runtime by a fixed step, and the destructor undoes both in
 * reverse.
 */
#include "HeadlessGame.h"

#include <random>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace benchsupport {

namespace {
app::Options HeadlessOptions(bool autoplay, const std::filesystem::path& saveDir) {
  app::Options options;
  options.headless = true;
  options.autoplay = autoplay;
  options.saveDir = saveDir.string();
  options.content = HL_BENCH_CONTENT_DIR;
  return options;
}
}  // namespace

HeadlessGame::HeadlessGame(bool autoplay)
    : saveDir_(std::filesystem::temp_directory_path() / ("hl-bench-" + std::to_string(std::random_device{}()))) {
  std::filesystem::create_directories(saveDir_);
  session_ = std::make_unique<app::GameSession>(HeadlessOptions(autoplay, saveDir_));
  // A true or non-zero result from Start() means failure here.
  if (session_->Start()) throw std::runtime_error("the game did not start headless");
}

HeadlessGame::~HeadlessGame() {
  // The session must end before its save folder is deleted beneath it.
  session_.reset();
  // With an error code, remove_all reports a failed deletion without throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(saveDir_, ignored);
}

void HeadlessGame::Frame() { session_->runtime().Tick(1.f / 60.f); }

engine::Runtime& HeadlessGame::runtime() const { return session_->runtime(); }

int HeadlessGame::sceneIndex() const { return session_->runtime().activeScene().buildIndex(); }

}  // namespace benchsupport
