/*
 * Describes a gear piece to the content loader and builds the key it is saved under. GearTypeName
 * supplies the grade part of that key, and the same spellings are registered for content, so the
 * two lists must stay in step.
 */
#include "game/army/SoldierGear.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "game/army/SoldierData.h"

namespace game {

const char* GearTypeName(GearType type) {
  switch (type) {
    case GearType::Star1: return "Star1";
    case GearType::Star2: return "Star2";
    case GearType::Star3: break;
  }
  // Star3 leaves the switch to end here, so every path returns a name.
  return "Star3";
}

std::string SoldierGear::Key() const {
  const SoldierData* kind = targetSoldier.get();
  // Changing a kind's Name or a grade's name changes the key, and state saved under the old one no
  // longer matches.
  return kind ? kind->Name + "_" + GearTypeName(type) : std::string();
}

void SoldierGear::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<GearType>(
      "GearType", {{"Star1", GearType::Star1}, {"Star2", GearType::Star2}, {"Star3", GearType::Star3}});
  registry.Register<SoldierGear>("SoldierGear")
      .Field("type", &SoldierGear::type)
      .Field("Resources", &SoldierGear::Resources)
      .Fields("HealthBonus", &SoldierGear::HealthBonus, "DamageBonus", &SoldierGear::DamageBonus, "targetSoldier",
              &SoldierGear::targetSoldier)
      .Check([](const SoldierGear& gear, engine::LoadContext& ctx) {
        if (gear.Resources.empty()) ctx.Fail("Resources", "a gear piece needs at least one resource to be forged from");
        for (std::size_t i = 0; i < gear.Resources.size(); ++i) {
          if (gear.Resources[i].type && gear.Resources[i].Count > 0) continue;
          // The step puts the entry's index under "Resources" in the report: a second entry with
          // Count 0 is reported as entry 1.
          engine::LoadContext::Step step(ctx, "Resources");
          ctx.Fail(std::to_string(i), "each resource names an item type and a count above 0");
        }
        if (!gear.targetSoldier) ctx.Fail("targetSoldier", "a gear piece needs the soldier kind that wears it");
      });
}

}  // namespace game
