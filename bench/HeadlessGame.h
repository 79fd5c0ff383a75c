#pragma once
// The game as a headless run makes it (content, services, the boot scene and what follows), for
// benchmarks of whole frames. Progress is saved in a fresh temporary folder that goes with it.

#include <filesystem>
#include <memory>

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

 private:
  struct Parts;
  std::filesystem::path saveDir_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace benchsupport
