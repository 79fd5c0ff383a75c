#pragma once
// The grade of a gear piece: a piece of grade g shows g + 1 lit stars. The names are part of saved keys.

namespace game {

enum class GearType { Star1 = 0, Star2 = 1, Star3 = 2 };

}  // namespace game
