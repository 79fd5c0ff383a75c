#pragma once
// What forged gear adds to a soldier: health and damage points.

namespace game {

struct GearBonus {
  int health = 0;
  int damage = 0;
  friend bool operator==(const GearBonus&, const GearBonus&) = default;
};

}  // namespace game
