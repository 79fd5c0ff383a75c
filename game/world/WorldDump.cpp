/*
 * Builds the JSON views of tools, minables and animals. The three dump functions share no state:
 * one asks the tool manager, one looks at a single object, and one walks a whole scene. They only
 * read, so the game state is left as it was.
 */
#include "game/world/WorldDump.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/items/ItemType.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolKind.h"
#include "game/world/Animal.h"
#include "game/world/Minable.h"

namespace game {

nlohmann::json DumpTools() {
  nlohmann::json out = nlohmann::json::array();
  const PlayerToolManager* manager = PlayerToolManager::Instance.get();
  for (DestrcutionType kind : kToolKinds) {
    const bool owned = manager ? manager->HasTool(kind) : PlayerToolManager::UnlockedTool(kind);
    if (owned) out.push_back(std::string(ToolKindName(kind)));
  }
  return out;
}

nlohmann::json MinableState(const engine::Object& object) {
  const Minable* minable = object.GetComponent<Minable>();
  // nullptr turns into a JSON null here, which a caller can tell from a minable's object.
  if (!minable) return nullptr;
  return {{"health", minable->health},
          {"maxHealth", minable->MaxHealth},
          {"stage", minable->Stage()},
          {"respawning", minable->Respawning()}};
}

namespace {

// Used leaves the switch for the last return, which also covers a value outside the enum. With no
// default case, a compiler can warn when a new status is not handled.
const char* StatusName(AnimalStatus status) {
  switch (status) {
    case AnimalStatus::Locked:
      return "locked";
    case AnimalStatus::Roaming:
      return "roaming";
    case AnimalStatus::Held:
      return "held";
    case AnimalStatus::Used:
      break;
  }
  return "used";
}

}  // namespace

nlohmann::json DumpAnimals(const engine::Scene& scene) {
  nlohmann::json out = nlohmann::json::array();
  scene.ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy()) return;
    const Animal* animal = o.GetComponent<Animal>();
    if (!animal) return;
    const engine::Vec3 p = o.transform().position();
    // An animal without a Type is still listed, under its object's name.
    out.push_back({{"kind", animal->Type ? animal->Type->Name : o.name()},
                   {"position", {p.x, p.y, p.z}},
                   {"state", StatusName(animal->Status())}});
  });
  return out;
}

}  // namespace game
