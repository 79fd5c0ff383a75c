#pragma once
// The state dump's view of tools and minables.

#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

namespace game {

// The owned tool kinds by name, in DestrcutionType order: the live tool manager's, or the saved
// flags when there is none.
nlohmann::json DumpTools();

// A minable's state: {"health", "maxHealth", "stage", "respawning"}; null for any other object.
nlohmann::json MinableState(const engine::Object& object);

}  // namespace game
