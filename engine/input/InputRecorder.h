#pragma once
// Writes the pointer events a run applies, one JSON object a line, in the format ScriptedInput reads:
//   {"t":1.25,"kind":"down","x":540,"y":600}
// t is the game time of the frame that applied the event (rounded to microseconds).

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Input;

class InputRecorder {
 public:
  struct OpenResult {
    std::unique_ptr<InputRecorder> recorder;  // empty when the file could not be created
    std::string error;
    explicit operator bool() const { return recorder != nullptr; }
  };

  // Creates (or truncates) the file and records from now on.
  static OpenResult Open(Input& input, const std::filesystem::path& path);
  // Records into a stream the caller keeps alive for the recorder's life.
  InputRecorder(Input& input, std::ostream& out);
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The screen the file's pixels should refer to (the virtual screen of --width × --height);
  // positions are scaled to it from the current screen. Zero (the default): the current screen.
  void SetFileScreenSize(Vec2 pixels) { fileScreen_ = pixels; }

  std::size_t eventCount() const { return count_; }
  // One event as a line, without the newline.
  static std::string FormatLine(const PointerEvent& event);

 private:
  InputRecorder(Input& input, std::unique_ptr<std::ofstream> file);
  void Write(const PointerEvent& event);

  std::unique_ptr<std::ofstream> file_;
  std::ostream* out_;
  ScopedConnection connection_;
  std::size_t count_ = 0;
  Vec2 fileScreen_{0.f};
};

}  // namespace engine
