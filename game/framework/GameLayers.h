#pragma once
// The physics layers the game names (content refers to them by these names).

namespace game {

inline constexpr int kGroundLayer = 8;        // "Ground": walkable ground and shallow water
inline constexpr int kDestructableLayer = 9;  // "Destructable": what tools can hit
inline constexpr int kPlayerLayer = 10;       // "Player": the character
inline constexpr int kPickupLayer = 11;       // "Pickup": items lying on the ground
inline constexpr int kInteractionLayer = 12;  // "Interaction": zones the character stands in
inline constexpr int kUnitLayer = 13;         // "Unit": soldiers and enemies

// Gives the layers above their names; called once as the game's classes register.
void NameGameLayers();

}  // namespace game
