#include "game/army/RankDump.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierRank.h"
#include "game/framework/ScriptableInt.h"

namespace game {

namespace {

const char* AttackTypeName(SoldierAttackType type) {
  switch (type) {
    case SoldierAttackType::Melee:
      return "Melee";
    case SoldierAttackType::Ranged:
      return "Ranged";
    case SoldierAttackType::Special:
      break;
  }
  return "Special";
}

}  // namespace

nlohmann::json DumpRanks(const engine::Scene& scene) {
  nlohmann::json out = nlohmann::json::array();
  scene.ForEachObject([&](engine::Object& o) {
    const SoldierRank* rank = o.GetComponent<SoldierRank>();
    if (!rank) return;
    nlohmann::json waiting = nlohmann::json::object();
    for (const SoldierData* kind : rank->WaitingKinds()) waiting[kind->Name] = waiting.value(kind->Name, 0) + 1;
    out.push_back({{"name", o.name()},
                   {"attackType", AttackTypeName(rank->_attackType())},
                   {"level", rank->rankLevel ? rank->rankLevel->Value() : 0},
                   {"capacity", rank->capacity},
                   {"reserved", rank->ReserveIndex},
                   {"active", rank->isActive},
                   {"waiting", waiting}});
  });
  return out;
}

}  // namespace game
