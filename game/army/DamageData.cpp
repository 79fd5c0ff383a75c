#include "game/army/DamageData.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"

namespace game {

namespace {

std::size_t Slot(DamageType type) { return static_cast<std::size_t>(type); }

bool Known(DamageType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < kDamageTypeCount; }

}  // namespace

void DamageData::Load() {
  data = {};
  for (const DamageStruct& entry : RawData)
    if (Known(entry.Type) && !data[Slot(entry.Type)]) data[Slot(entry.Type)] = entry;
  loaded_ = true;
}

// A kind missing from the table cannot be shown; the content check makes sure the kinds the game
// deals are there, and the rest draw plain.
const DamageStruct& DamageData::GetData(DamageType type) {
  static const DamageStruct kPlain{};
  if (!loaded_) Load();
  if (!Known(type) || !data[Slot(type)]) return kPlain;
  return *data[Slot(type)];
}

void DamageData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DamageData>("DamageData")
      .Field("RawData", &DamageData::RawData)
      .Check([](const DamageData& table, engine::LoadContext& ctx) {
        std::array<bool, kDamageTypeCount> seen{};
        for (std::size_t i = 0; i < table.RawData.size(); ++i) {
          const DamageType type = table.RawData[i].Type;
          if (!Known(type)) continue;
          if (seen[Slot(type)]) {
            engine::LoadContext::Step step(ctx, "RawData");
            ctx.Fail(std::to_string(i), "the damage kind is listed twice");
          }
          seen[Slot(type)] = true;
        }
        // The kinds that hits and heals are labelled with; bullets check their own.
        for (DamageType needed : {DamageType::Normal, DamageType::Heal, DamageType::PlayerHit})
          if (!seen[Slot(needed)])
            ctx.Fail("RawData", "the table has no entry for " +
                                    *engine::EnumRegistry::Global().Find(typeid(DamageType))->NameOf(
                                        static_cast<long long>(needed)));
      });
}

}  // namespace game
