#pragma once
// What the character stands on.

namespace game {

enum class FootingState { Ground = 0, Water = 1, Air = 2 };

}  // namespace game
