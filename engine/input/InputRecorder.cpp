#include "engine/input/InputRecorder.h"

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// Whole pixels read as integers; anything else keeps every bit of the float, so a replay lands on
// exactly the recorded point.
nlohmann::ordered_json Coordinate(float v) {
  if (std::nearbyint(v) == v && std::fabs(v) < 1e9f) return static_cast<long long>(v);
  return static_cast<double>(v);
}
}  // namespace

InputRecorder::OpenResult InputRecorder::Open(Input& input, const std::filesystem::path& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) return {nullptr, "cannot create the record file " + path.string() + ": " + std::strerror(errno)};
  return {std::unique_ptr<InputRecorder>(new InputRecorder(input, std::move(file))), {}};
}

InputRecorder::InputRecorder(Input& input, std::ostream& out) : out_(&out) {
  connection_ = input.onPointerEvent.Add([this](const PointerEvent& e) { Write(e); });
}

InputRecorder::InputRecorder(Input& input, std::unique_ptr<std::ofstream> file)
    : InputRecorder(input, *file) {
  file_ = std::move(file);
}

std::string InputRecorder::FormatLine(const PointerEvent& event) {
  nlohmann::ordered_json line;
  line["t"] = std::round(event.time * 1e6) / 1e6;
  line["kind"] = PointerEventKindName(event.kind);
  line["x"] = Coordinate(event.position.x);
  line["y"] = Coordinate(event.position.y);
  return line.dump();
}

// Each line is flushed as it is written: a run that crashes still leaves the events up to the crash.
void InputRecorder::Write(const PointerEvent& event) {
  PointerEvent e = event;
  if (fileScreen_.x > 0.f && fileScreen_.y > 0.f)
    e.position *= fileScreen_ / Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  *out_ << FormatLine(e) << '\n';
  out_->flush();
  ++count_;
}

}  // namespace engine
