#include "game/world/WorldDump.h"

#include <string>

#include "engine/core/Object.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolKind.h"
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
  if (!minable) return nullptr;
  return {{"health", minable->health},
          {"maxHealth", minable->MaxHealth},
          {"stage", minable->Stage()},
          {"respawning", minable->Respawning()}};
}

}  // namespace game
