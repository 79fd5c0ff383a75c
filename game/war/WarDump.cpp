/*
 * Turns the war's current state into JSON without changing it: the war switch comes from the asset
 * registry, the territories from a walk over the active scene. In each entry squadIndex is the
 * territory's own count, while squadsAlive is counted afresh from the soldiers.
 */
#include "game/war/WarDump.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/army/EnemySquad.h"
#include "game/framework/ScriptableBool.h"
#include "game/war/EnemyTerritory.h"

namespace game {

namespace {

constexpr const char* kWarModePath = "framework/WarMode";

const char* StateName(TerritoryState state) {
  switch (state) {
    case TerritoryState::Locked:
      return "Locked";
    case TerritoryState::InWar:
      return "InWar";
    case TerritoryState::Defeated:
      break;
  }
  // Any value other than the first two cases ends here.
  return "Defeated";
}

}  // namespace

nlohmann::json DumpWarMode() {
  if (const engine::AssetRegistry* assets = engine::AssetRegistry::Current())
    if (const auto* mode = assets->Find<ScriptableBool>(kWarModePath)) return mode->Value();
  return nullptr;
}

nlohmann::json DumpTerritories(engine::Runtime& runtime) {
  // Made an array at once, so a scene without territories gives [] and not null.
  nlohmann::json out = nlohmann::json::array();
  runtime.activeScene().ForEachObject([&](engine::Object& o) {
    for (const EnemyTerritory* t : o.GetComponents<EnemyTerritory>()) {
      int alive = 0;
      // The condition adds 0 or 1, and an empty reference adds 0: squads of 4, 0 and 2 soldiers
      // give 2.
      for (const auto& squad : t->squads) alive += squad && squad->SoldierCount() > 0;
      out.push_back({{"name", t->key},
                     {"state", StateName(t->state)},
                     {"squadIndex", t->squadIndex},
                     {"squads", t->SquadCount()},
                     {"squadsAlive", alive}});
    }
  });
  return out;
}

}  // namespace game
