#pragma once
// Keyboard keys that developer shortcuts read, by their printed meaning (layout-aware).

#include <string_view>

namespace engine {

enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, Comma, Period, Slash,
};

// "A", "F1", "Space", ...; "Unknown" for Key::Unknown.
std::string_view KeyName(Key key);
// The key of that name (as KeyName gives it); Key::Unknown for any other name.
Key KeyNamed(std::string_view name);

}  // namespace engine
