#pragma once
// What the camera follows by default: a look point, and the player's input it may cut off while it
// shows something else.

#include <functional>

#include "engine/core/Math.h"

namespace game {

class ICameraTarget {
 public:
  virtual ~ICameraTarget() = default;

  // The point the camera should follow, world units; read every physics step.
  virtual std::function<engine::Vec3()> CamlookPos() = 0;
  // Connect (true) or disconnect (false) the target's player input.
  virtual void Plug(bool plug) = 0;
  // Shift the look point by `direction` (world units).
  virtual void SetSpeedBoostMode(engine::Vec3 direction) = 0;
};

}  // namespace game
