/*
 * Gathers the running game's state into one JSON object, read from the persistent scene, the
 * active scene, the game's own dump functions and, when given, the preference store and the
 * analytics sink. The two scenes feed a single object list and a single player entry, and for both
 * the persistent scene is visited first.
 */
#include "app/StateDump.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PreferenceStore.h"
#include "game/army/ArmyDump.h"
#include "game/army/RankDump.h"
#include "game/items/InventoryDump.h"
#include "game/player/CharacterMotor.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/war/LevelDump.h"
#include "game/war/WarDump.h"
#include "game/world/PotDump.h"
#include "game/world/WorldDump.h"

namespace app {

using nlohmann::json;

namespace {

json Vec(engine::Vec3 v) { return json::array({v.x, v.y, v.z}); }

// Appends to out rather than replacing it, so one array can collect several scenes in turn.
// Objects inactive in the hierarchy are left out.
void DumpObjects(const engine::Scene& scene, json& out) {
  scene.ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy()) return;
    json comps = json::array();
    for (const auto& c : o.components()) comps.push_back(std::string(c->ClassName()));
    json entry = {{"name", o.name()}, {"position", Vec(o.transform().position())}, {"components", comps}};
    // The key appears only on objects that have such a state; a null result adds nothing.
    if (json minable = game::MinableState(o); !minable.is_null()) entry["minable"] = std::move(minable);
    out.push_back(std::move(entry));
  });
}

// Air leaves the switch to share the final return, which also covers a value outside the
// enumerators.
const char* FootingName(game::FootingState f) {
  switch (f) {
    case game::FootingState::Ground: return "Ground";
    case game::FootingState::Water: return "Water";
    case game::FootingState::Air: break;
  }
  return "Air";
}

// The player's character: the first live object with a controller, in the kept scene or the world.
void DumpPlayer(const engine::Scene& scene, json& dump) {
  // A player found by an earlier call is kept, so the order of the calls decides which scene wins.
  if (dump.contains("player")) return;
  scene.ForEachObject([&](engine::Object& o) {
    // Returning from the callback does not end the walk, so the key is tested again for each
    // object to keep the first match.
    if (dump.contains("player") || !o.activeInHierarchy() || !o.GetComponent<game::PlayerController>()) return;
    json player = {{"position", Vec(o.transform().position())}};
    // Motor and health are optional: without them their keys are absent, not zero.
    if (const auto* motor = o.GetComponent<game::CharacterMotor>()) {
      player["moveSpeed"] = motor->MoveSpeed();
      player["footing"] = FootingName(motor->CurrentState);
    }
    if (const auto* health = o.GetComponent<game::PlayerHealth>()) player["hp"] = health->currentHP;
    dump["player"] = player;
  });
}

}  // namespace

// Either pointer may be null; its section is then present but empty.
json DumpState(engine::Runtime& runtime, const engine::PreferenceStore* store, const engine::AnalyticsSink* analytics) {
  json dump;
  const engine::Scene& scene = runtime.activeScene();
  dump["scene"] = {{"index", scene.buildIndex()}, {"name", scene.name()}};

  // Starting from an explicit object makes an empty section print as {} instead of null.
  json prefs = json::object();
  // The visit stores each value under its own type, so numbers stay numbers and strings stay
  // strings.
  if (store)
    for (const auto& e : store->Entries())
      std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
  dump["prefs"] = prefs;

  json objects = json::array();
  DumpObjects(runtime.persistentScene(), objects);
  DumpObjects(scene, objects);
  dump["objects"] = objects;
  dump["inventories"] = game::DumpInventories();
  dump["tools"] = game::DumpTools();
  dump["animals"] = game::DumpAnimals(scene);
  dump["soldiers"] = game::DumpSoldiers(runtime);
  dump["gear"] = game::DumpGear(runtime);
  dump["playerLevel"] = game::DumpPlayerLevel();
  dump["warMode"] = game::DumpWarMode();
  dump["territories"] = game::DumpTerritories(runtime);
  dump["ranks"] = game::DumpRanks(scene);
  dump["pot"] = game::DumpPot(scene);
  DumpPlayer(runtime.persistentScene(), dump);
  DumpPlayer(scene, dump);

  // An array keeps repeated events of the same name apart, in the order the sink lists them.
  json events = json::array();
  if (analytics)
    for (const auto& e : analytics->Events()) events.push_back({{"name", e.name}, {"value", e.value}});
  dump["analytics"] = events;
  return dump;
}

}  // namespace app
