#pragma once
// The state dump's view of the ranks.

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace game {

// Every rank of the scene, in scene order: [{"name", "attackType", "level", "capacity", "reserved",
// "active", "waiting": {kind name: soldiers}}].
nlohmann::json DumpRanks(const engine::Scene& scene);

}  // namespace game
