#pragma once
// The sprites the renderer generates, by name: the game ships no image files, so world sprites
// and particles are shapes drawn by the sprite shader.

#include <cstdint>
#include <string_view>

namespace engine {

enum class SpriteShape : std::uint8_t { Square, Circle, Ring, Triangle, Diamond, Glow, RoundedSquare };

// The shape of a sprite name ("Circle", "Ring"...); "" and unknown names are the square.
SpriteShape SpriteShapeNamed(std::string_view name);
bool IsSpriteShapeName(std::string_view name);

}  // namespace engine
