#pragma once
// Replays pointer events from an input file (NDJSON, one event a line):
//   {"t": 1.25, "kind": "down", "x": 540, "y": 600}
// t in seconds of game time from the start of the run (never decreasing), kind "down", "move" or
// "up", x and y in pixels of the screen, origin bottom left, +y up. Each event is given to the input
// in the first frame whose game time has reached its t; between events the pointer stays as it was.
// A line may also press a key for one frame (developer shortcuts): {"t": 2.0, "kind": "key", "key": "G"},
// the key named as KeyName names it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerSource.h"

namespace engine {

// Why an input file was refused: the file, the line (1-based; 0 for the file as a whole) and the reason.
struct ScriptError {
  std::string file;
  int line = 0;
  std::string reason;
  // "file:line: reason" (or "file: reason").
  std::string Message() const;
};

class ScriptedInput final : public PointerSource {
 public:
  // Largest input file read, bytes: hours of recorded pointer moves.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
  // Largest distance of a pointer position from the origin on either axis, pixels.
  static constexpr double kMaxCoordinate = 1e6;

  struct LoadResult {
    std::unique_ptr<ScriptedInput> script;  // empty when the file was refused
    ScriptError error;
    explicit operator bool() const { return script != nullptr; }
  };

  // Reads and checks a whole file before anything plays.
  static LoadResult Load(const std::filesystem::path& path);
  // The same from text already in memory; fileName is used in errors.
  static LoadResult Parse(std::string_view text, std::string fileName);

  // A key pressed at a time (seconds of game time) and let go in the next frame.
  struct KeyPress {
    double time = 0.0;
    Key key = Key::Unknown;
  };

  explicit ScriptedInput(std::vector<PointerEvent> events, std::vector<KeyPress> keys = {})
      : events_(std::move(events)), keys_(std::move(keys)) {}

  // The screen the file's pixels refer to (the virtual screen of --width × --height); positions are
  // scaled from it to the current screen as they are fed. Zero (the default): the current screen.
  void SetFileScreenSize(Vec2 pixels) { fileScreen_ = pixels; }

  const std::vector<PointerEvent>& events() const { return events_; }
  std::size_t nextIndex() const { return next_; }

  void Feed(double gameTime, Input& input) override;
  bool Finished() const override { return next_ >= events_.size() && nextKey_ >= keys_.size() && held_.empty(); }

 private:
  std::vector<PointerEvent> events_;
  std::vector<KeyPress> keys_;
  std::size_t nextKey_ = 0;
  std::vector<Key> held_;  // pressed in the last frame fed, let go in this one
  std::size_t next_ = 0;
  Vec2 fileScreen_{0.f};
};

}  // namespace engine
