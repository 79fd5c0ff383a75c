#pragma once
// The platform's predefined vibration effect ids, filled by the VibrationManager on API level 29
// and above; 0 until then.

namespace game {

class PredefinedEffect {
 public:
  PredefinedEffect() = delete;

  static inline int CLICK = 0;
  static inline int DOUBLE_CLICK = 0;
  static inline int HEAVY_CLICK = 0;
  static inline int TICK = 0;
};

}  // namespace game
