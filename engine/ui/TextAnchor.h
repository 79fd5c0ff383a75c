#pragma once
// Where a text or a layout group's children sit inside their rectangle.

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the rectangle from its bottom left: UpperLeft is (0, 1), MiddleCenter (0.5, 0.5).
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
