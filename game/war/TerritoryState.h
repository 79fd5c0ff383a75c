#pragma once
// Where an enemy territory is in its life: locked until the territory before it falls, at war
// while its squads stand, defeated for good.

namespace game {

enum class TerritoryState { Locked = 0, InWar = 1, Defeated = 2 };

}  // namespace game
