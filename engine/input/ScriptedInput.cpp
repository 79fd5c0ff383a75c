/*
 * Turns an input file into two time-ordered lists, pointer events and key presses, and plays them
 * into Input frame by frame. Load reads the bytes and hands them to Parse, which checks one line
 * at a time through the Read helpers; the first failure ends parsing, so nothing of a refused file
 * plays. Feed walks each list with its own index and pushes what is due. It expects one call a
 * frame with game time that does not go back, because a key pressed in one call is let go in the
 * next.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {

// Frame times add up in floating point, so an event is due a little before its exact time; far less
// than any frame, so it never moves an event into an earlier frame.
constexpr double kDueTolerance = 1e-4;  // seconds

// Thrown by the helpers, which do not know where they are in the file; Parse catches it and adds
// the file name and line number.
struct LineError {
  std::string reason;
};

double ReadNumber(const nlohmann::json& line, const char* key) {
  auto it = line.find(key);
  if (it == line.end()) throw LineError{std::string("missing \"") + key + "\""};
  if (!it->is_number()) throw LineError{std::string("\"") + key + "\" must be a number, found " + it->type_name()};
  const double v = it->get<double>();
  if (!std::isfinite(v)) throw LineError{std::string("\"") + key + "\" must be finite"};
  return v;
}

// Far off any screen, yet small enough that the pointer's arithmetic in floats (drag lengths,
// their squares) stays finite.
float ReadCoordinate(const nlohmann::json& line, const char* key) {
  const double v = ReadNumber(line, key);
  // Checked as a double, before narrowing to float; exactly kMaxCoordinate on either side of zero
  // still passes.
  if (std::abs(v) > ScriptedInput::kMaxCoordinate)
    throw LineError{std::string("\"") + key + "\" is " + nlohmann::json(v).dump() + ", farther than " +
                    std::to_string(static_cast<long long>(ScriptedInput::kMaxCoordinate)) +
                    " pixels from the screen's origin"};
  return static_cast<float>(v);
}

// The library's messages start with its own tag, "[json.exception.out_of_range.406] ".
std::string WithoutTag(const char* message) {
  std::string_view text = message;
  // "[json.exception.out_of_range.406] number overflow" becomes "number overflow"; text without a
  // complete tag is kept whole.
  if (text.starts_with('[')) {
    if (const auto close = text.find("] "); close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

// A key press line: {"t", "kind": "key", "key": name}.
Key ReadKey(const nlohmann::json& line) {
  auto it = line.find("key");
  if (it == line.end()) throw LineError{"missing \"key\""};
  if (!it->is_string()) throw LineError{std::string("\"key\" must be a string, found ") + it->type_name()};
  const Key key = KeyNamed(it->get_ref<const std::string&>());
  // KeyNamed gives Unknown for the name "Unknown" too, so a file cannot press that key.
  if (key == Key::Unknown) throw LineError{"unknown key \"" + it->get<std::string>() + "\""};
  return key;
}

// A missing or non-string kind gives false instead of throwing; the line is then read as a pointer
// event and ReadKind reports the problem.
bool IsKeyLine(const nlohmann::json& line) {
  auto it = line.find("kind");
  return it != line.end() && it->is_string() && it->get_ref<const std::string&>() == "key";
}

PointerEventKind ReadKind(const nlohmann::json& line) {
  auto it = line.find("kind");
  if (it == line.end()) throw LineError{"missing \"kind\""};
  if (!it->is_string()) throw LineError{std::string("\"kind\" must be a string, found ") + it->type_name()};
  const std::string& kind = it->get_ref<const std::string&>();
  if (kind == "down") return PointerEventKind::Down;
  if (kind == "move") return PointerEventKind::Move;
  if (kind == "up") return PointerEventKind::Up;
  throw LineError{"unknown kind \"" + kind + "\" (expected down, move, up or key)"};
}

}  // namespace

std::string ScriptError::Message() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + reason;
  return file + ": " + reason;
}

// Read in pieces up to the cap, since the size on disk says nothing for a pipe or a device.
ScriptedInput::LoadResult ScriptedInput::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, ScriptError{path.string(), 0, "cannot open the input file"}};
  std::string text;
  char chunk[1 << 16];
  // The last, short piece makes read fail although bytes arrived; the gcount test keeps that tail.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Tested after each piece, so memory use passes the cap by one chunk at most.
    if (text.size() > kMaxFileBytes)
      return {nullptr, ScriptError{path.string(), 0,
                                   "the input file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"}};
  }
  // Reaching the end of the file sets only the eof and fail bits; bad means the read itself broke.
  if (in.bad()) return {nullptr, ScriptError{path.string(), 0, "cannot read the input file"}};
  return Parse(text, path.string());
}

// Every line is checked, and the events must make sense in order: a press is released before the next
// press, and time never runs backwards. A refused file names the first line that is wrong.
ScriptedInput::LoadResult ScriptedInput::Parse(std::string_view text, std::string fileName) {
  std::vector<PointerEvent> events;
  std::vector<KeyPress> keys;
  bool held = false;
  int pressLine = 0;
  double lastTime = 0.0;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further newline, find gives npos and min clamps it to the end of the text, which
    // marks the last line.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Blank lines are skipped but already counted, so errors name the line an editor shows.
    if (raw.find_first_not_of(" \t") == std::string_view::npos) {
      if (end >= text.size()) break;
      continue;
    }
    try {
      nlohmann::json line;
      try {
        line = nlohmann::json::parse(raw);
      } catch (const nlohmann::json::parse_error& e) {
        throw LineError{"not valid JSON (at column " + std::to_string(e.byte) + ")"};
      } catch (const nlohmann::json::exception& e) {
        throw LineError{"a number is out of range (" + WithoutTag(e.what()) + ")"};
      }
      if (!line.is_object()) throw LineError{std::string("expected a JSON object, found ") + line.type_name()};
      // Key lines share lastTime with pointer lines, so time must not decrease across both, but
      // they leave held alone: a key may be pressed in the middle of a drag.
      if (IsKeyLine(line)) {
        KeyPress press{ReadNumber(line, "t"), ReadKey(line)};
        if (press.time < 0.0) throw LineError{"\"t\" must not be negative"};
        if (press.time < lastTime) throw LineError{"\"t\" goes back in time (the line before says " + std::to_string(lastTime) + ")"};
        lastTime = press.time;
        keys.push_back(press);
        if (end >= text.size()) break;
        continue;
      }
      PointerEvent event;
      event.time = ReadNumber(line, "t");
      event.kind = ReadKind(line);
      event.position = {ReadCoordinate(line, "x"), ReadCoordinate(line, "y")};
      if (event.time < 0.0) throw LineError{"\"t\" must not be negative"};
      if (event.time < lastTime) throw LineError{"\"t\" goes back in time (the line before says " + std::to_string(lastTime) + ")"};
      if (event.kind == PointerEventKind::Down && held)
        throw LineError{"a down while the pointer is still down from line " + std::to_string(pressLine)};
      if (event.kind == PointerEventKind::Up && !held) throw LineError{"an up while the pointer is not down"};
      if (event.kind == PointerEventKind::Down) pressLine = lineNumber;
      // Moves leave held unchanged, so they are accepted with or without a press.
      if (event.kind != PointerEventKind::Move) held = event.kind == PointerEventKind::Down;
      lastTime = event.time;
      events.push_back(event);
    } catch (const LineError& e) {
      return {nullptr, ScriptError{std::move(fileName), lineNumber, e.reason}};
    }
    if (end >= text.size()) break;
  }
  return {std::make_unique<ScriptedInput>(std::move(events), std::move(keys)), {}};
}

void ScriptedInput::Feed(double gameTime, Input& input) {
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Worked out on each call, so a resized screen affects the events still to come. With a file
  // screen of 540 × 960 and a current one of 1080 × 1920, x = 100 is pushed as 200.
  const Vec2 scale = fileScreen_.x > 0.f && fileScreen_.y > 0.f ? screen / fileScreen_ : Vec2(1.f);
  // An event at 1.25 is already due at game time 1.24995. After a long frame several events may go
  // out in one call, in file order.
  while (next_ < events_.size() && events_[next_].time <= gameTime + kDueTolerance) {
    input.Push(events_[next_].kind, events_[next_].position * scale);
    ++next_;
  }
  // Releases go before the new presses, so a key due in two successive frames goes up and then
  // down again instead of ending released.
  for (const Key key : held_) input.PushKey(key, false);
  held_.clear();
  while (nextKey_ < keys_.size() && keys_[nextKey_].time <= gameTime + kDueTolerance) {
    input.PushKey(keys_[nextKey_].key, true);
    // Remembered for release by the next call; Finished stays false until then, even when both
    // lists are used up.
    held_.push_back(keys_[nextKey_].key);
    ++nextKey_;
  }
}

}  // namespace engine
