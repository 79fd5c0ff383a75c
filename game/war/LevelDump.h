#pragma once
// The state dump's view of the player level.

#include <nlohmann/json.hpp>

namespace game {

// The player level (an integer), or null when the game has none.
nlohmann::json DumpPlayerLevel();

}  // namespace game
