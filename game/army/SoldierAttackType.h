#pragma once
// How a soldier kind fights; it also decides which rank the kind stands in.

namespace game {

enum class SoldierAttackType { Melee = 0, Ranged = 1, Special = 2 };

}  // namespace game
