/*
 * Turns the live army into JSON on request, reading the scenes and changing nothing in them. Both
 * dumps walk the active objects of the persistent scene and then of the active one, and pick out
 * the component they need. The gear lists come from a loaded asset instead, so they do not depend
 * on what stands in a scene.
 */
#include "game/army/ArmyDump.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/army/Forge.h"
#include "game/army/GearLibrary.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierGear.h"

namespace game {

namespace {

using nlohmann::json;

// Death is tested first, on the soldier and on its behaviour, because a fallen soldier's behaviour
// may still hold Walk or Fight.
const char* StateName(const Soldier& soldier) {
  const SoldierBehaviour* b = soldier.behaviour();
  if (!soldier.IsAlive() || (b && b->isDead)) return "Dead";
  if (!b) return "Idle";
  switch (b->state()) {
    case SoldierBehaviour::SoldierState::Idle: return "Idle";
    case SoldierBehaviour::SoldierState::Walk: return "Walk";
    // Fight leaves the switch for the shared return below, which also gives the function a result
    // for a value outside the three cases.
    case SoldierBehaviour::SoldierState::Fight: break;
  }
  return "Fight";
}

template <class F>
void ForEachActive(engine::Runtime& runtime, F&& visit) {
  for (engine::Scene* scene : {&runtime.persistentScene(), &runtime.activeScene()})
    scene->ForEachObject([&](engine::Object& o) {
      if (o.activeInHierarchy()) visit(o);
    });
}

// Unset references are skipped, so the array can be shorter than the list.
json Keys(const std::vector<engine::Ref<SoldierGear>>& list) {
  json out = json::array();
  for (const auto& g : list)
    if (g) out.push_back(g->Key());
  return out;
}

}  // namespace

json DumpSoldiers(engine::Runtime& runtime) {
  json out = json::array();
  ForEachActive(runtime, [&](engine::Object& o) {
    const Soldier* s = o.GetComponent<Soldier>();
    if (!s || !s->behaviour()) return;  // display soldiers stand on a stage and never fight
    const engine::Vec3 p = s->position();
    out.push_back({{"kind", s->kind()},
                   {"team", s->team == SoldierTeam::Player ? "Player" : "Enemy"},
                   {"health", s->currentHealth},
                   {"maxHealth", s->MaxHealth()},
                   {"state", StateName(*s)},
                   {"position", json::array({p.x, p.y, p.z})}});
  });
  return out;
}

json DumpGear(engine::Runtime& runtime) {
  // The full shape is set up first, so the three keys are present even with no registry, library
  // or forge.
  json gear = {{"collected", json::array()}, {"forged", json::array()}, {"forgeTarget", nullptr}};
  if (const engine::AssetRegistry* assets = engine::AssetRegistry::Current())
    if (const auto libraries = assets->LoadAll<GearLibrary>(); !libraries.empty()) {
      // Only the first library loaded is read.
      gear["collected"] = Keys(libraries.front()->CollectedGear());
      gear["forged"] = Keys(libraries.front()->ForgedGear());
    }
  ForEachActive(runtime, [&](engine::Object& o) {
    // A forge with no current gear leaves the value alone; if several have one, the last visited
    // wins.
    if (const Forge* forge = o.GetComponent<Forge>(); forge && forge->currentGear)
      gear["forgeTarget"] = forge->currentGear->Key();
  });
  return gear;
}

}  // namespace game
