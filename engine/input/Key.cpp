/*
 * Converts between keys and their names through one table indexed by the enum's value, so both
 * directions agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
// Must follow the enum's order: a missing entry still compiles but shifts every later name.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Slash) + 1> kNames = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8",
    "Num9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Space", "Enter",
    "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown", "Left", "Right",
    "Up", "Down", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Minus",
    "Equals", "Comma", "Period", "Slash"};
}  // namespace

Key KeyNamed(std::string_view name) {
  // Starts at 1, since "Unknown" gives Key::Unknown either way.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return Key::Unknown;
}

std::string_view KeyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  // A value past the table reads as "Unknown".
  return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace engine
