#pragma once
// The presentation of one damage kind: the colour a soldier flashes in and the colour, size and
// jump height of its floating number.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "game/army/DamageType.h"

namespace engine {
class Random;
}

namespace game {

struct DamageStruct {
  DamageType Type = DamageType::Normal;
  engine::Vec4 FlashColor{1.f};   // RGBA
  engine::Vec4 PopupColor{1.f};   // RGBA
  float FontSize = 0.5f;          // height of the number's text, world units
  engine::Vec2 JumpRange{1.f};    // smallest and largest jump height, world units

  // A height between JumpRange.x and JumpRange.y, drawn anew on every call.
  float JumpHeight(engine::Random& random) const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
