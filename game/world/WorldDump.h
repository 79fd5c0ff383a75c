#pragma once
// The state dump's view of tools, minables and animals.

#include <nlohmann/json.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

// The owned tool kinds by name, in DestrcutionType order: the live tool manager's, or the saved
// flags when there is none.
nlohmann::json DumpTools();

// A minable's state: {"health", "maxHealth", "stage", "respawning"}; null for any other object.
nlohmann::json MinableState(const engine::Object& object);

// Every live animal of the scene, in scene order: [{"kind", "position", "state"}], the kind being
// its item type's name and the state one of "locked", "roaming", "held" or "used" (flying into a pot).
nlohmann::json DumpAnimals(const engine::Scene& scene);

}  // namespace game
