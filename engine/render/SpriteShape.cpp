/*
 * Turns sprite names into shapes by a linear, case-sensitive search of one table that both lookups
 * share.
 */
#include "engine/render/SpriteShape.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// The array size must match the rows: a spare slot would hold an empty name, which
// IsSpriteShapeName would then accept.
constexpr std::array<std::pair<std::string_view, SpriteShape>, 7> kNames{{
    {"Square", SpriteShape::Square},
    {"Circle", SpriteShape::Circle},
    {"Ring", SpriteShape::Ring},
    {"Triangle", SpriteShape::Triangle},
    {"Diamond", SpriteShape::Diamond},
    {"Glow", SpriteShape::Glow},
    {"RoundedSquare", SpriteShape::RoundedSquare},
}};
}  // namespace

SpriteShape SpriteShapeNamed(std::string_view name) {
  for (const auto& [n, shape] : kNames)
    if (n == name) return shape;
  return SpriteShape::Square;
}

bool IsSpriteShapeName(std::string_view name) {
  for (const auto& [n, shape] : kNames)
    if (n == name) return true;
  return false;
}

}  // namespace engine
