/*
 * Gathers the state of a scene's pot into one JSON value for the state dump.
 */
#include "game/world/PotDump.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/army/SoldierData.h"
#include "game/items/ItemType.h"
#include "game/world/Pot.h"

namespace game {

nlohmann::json DumpPot(const engine::Scene& scene) {
  nlohmann::json out;
  scene.ForEachObject([&](engine::Object& o) {
    const Pot* pot = o.GetComponent<Pot>();
    // out stays null until a pot has been written, so with two pots the second is passed over.
    if (!pot || !out.is_null()) return;
    // Starts as an empty object, so a pot that has met no items gives {} and not null.
    nlohmann::json stored = nlohmann::json::object();
    for (const Pot::Entry& e : pot->Entries())
      if (e.type) stored[e.type->Name] = e.storedCount;
    nlohmann::json waiting = nlohmann::json::array();
    for (const auto& kind : pot->InSpawnSoldiers())
      if (kind) waiting.push_back(kind->Name);
    out = {
        {"stored", stored}, {"delivering", pot->Delivering()}, {"producing", pot->Producing()}, {"waiting", waiting}};
  });
  return out;
}

}  // namespace game
