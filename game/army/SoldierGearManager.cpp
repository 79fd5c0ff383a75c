/*
 * Matches the wearer's gear entries against the library. Initiate decides for each entry whether
 * its piece is forged, shows or hides the parts to match and adds up the bonuses, while
 * GetGearData finds an entry by the identity of its piece. Both walk datas in order.
 */
#include "game/army/SoldierGearManager.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/army/GearLibrary.h"
#include "game/army/SoldierGear.h"

namespace game {

GearBonus SoldierGearManager::Initiate() {
  GearBonus bonus;
  const GearLibrary* lib = library.get();
  for (const SoldierGearData& entry : datas) {
    const SoldierGear* gear = entry.Gear.get();
    // Without a library or a piece the entry counts as not forged: its parts are hidden and gear
    // is not dereferenced below.
    const bool forged = lib && gear && lib->IsGearForged(*gear);
    for (const auto& part : entry.Gear_obj)
      if (engine::Object* o = part.get()) o->SetActive(forged);
    if (forged) {
      bonus.health += gear->HealthBonus;
      bonus.damage += gear->DamageBonus;
    }
  }
  return bonus;
}

const SoldierGearData* SoldierGearManager::GetGearData(const SoldierGear& gear) const {
  for (const SoldierGearData& entry : datas)
    if (entry.Gear.get() == &gear) return &entry;
  return datas.empty() ? nullptr : &datas.front();
}

void SoldierGearManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierGearManager>("SoldierGearManager")
      .Field("library", &SoldierGearManager::library)
      .Field("datas", &SoldierGearManager::datas)
      .Check([](const SoldierGearManager& m, engine::LoadContext& ctx) {
        if (m.datas.empty()) ctx.Fail("datas", "a gear manager needs at least one piece the soldier can wear");
        for (std::size_t i = 0; i < m.datas.size(); ++i) {
          // Spare effects pass; three parts with two effects fail, reported under the entry's
          // index.
          if (m.datas[i].unlockPS.size() >= m.datas[i].Gear_obj.size()) continue;
          engine::LoadContext::Step step(ctx, "datas");
          ctx.Fail(std::to_string(i), "each visible part needs its particle effect (unlockPS at least as long as Gear_obj)");
        }
      });
}

}  // namespace game
