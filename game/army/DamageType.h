#pragma once
// The kind of a hit or a heal: melee hits deal Normal, heals are labelled Heal, damage the player's
// character takes is PlayerHit, and bullets deal the kind set on their template.

namespace game {

enum class DamageType { Normal = 0, Fire = 1, Heal = 2, PlayerHit = 3, Frost = 4 };

// How many kinds there are.
inline constexpr int kDamageTypeCount = 5;

}  // namespace game
