#pragma once
// How the built-in player keeps its character out of the guards' reach: it walks around the zones
// in which guards engage it (its character has no army with it outside a war). Positions on the
// ground plane (world x, z), in world units.

#include <span>

#include "engine/core/Math.h"

namespace app {

// Where a guard engages the character: within radius of centre.
struct GuardZone {
  engine::Vec2 centre{0.f};
  float radius = 0.f;
};

// Room the player keeps around a zone, and how far ahead of one it starts to bend its way.
inline constexpr float kGuardMargin = 1.f;
inline constexpr float kGuardLookAhead = 3.f;

// Whether point lies within a zone (widened by the margin).
bool InGuardZone(engine::Vec2 point, std::span<const GuardZone> zones);

// The way to walk from at (a unit vector) when direction leads to the goal: bent around the zones
// ahead, straight out of one it stands in, unchanged when none is near.
engine::Vec2 SteerClear(engine::Vec2 at, engine::Vec2 direction, std::span<const GuardZone> zones);

}  // namespace app
