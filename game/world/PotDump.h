#pragma once
// The state dump's view of the pot.

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace game {

// The scene's first pot: {"stored": {item name: units}, "delivering", "producing", "waiting":
// [soldier kind names still to be made]}; null without a pot.
nlohmann::json DumpPot(const engine::Scene& scene);

}  // namespace game
