#pragma once
// The state dump's view of the army: the soldiers on the field and the gear.

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace game {

// Every active soldier of the kept and the current scene: [{"kind", "team", "health", "maxHealth",
// "state", "position"}], state being "Idle", "Walk", "Fight" or "Dead".
nlohmann::json DumpSoldiers(engine::Runtime& runtime);

// {"collected": [keys], "forged": [keys], "forgeTarget": key or null}: the game's gear library and
// the forge of the current scene.
nlohmann::json DumpGear(engine::Runtime& runtime);

}  // namespace game
