#pragma once
// The state dump's view of the war: whether one runs and the enemy territories.

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace game {

// The war switch's value, or null when the game has none.
nlohmann::json DumpWarMode();

// Every enemy territory of the current scene, in scene order: [{"name": key, "state": "Locked",
// "InWar" or "Defeated", "squadIndex", "squads", "squadsAlive": squads with a soldier standing}].
nlohmann::json DumpTerritories(engine::Runtime& runtime);

}  // namespace game
