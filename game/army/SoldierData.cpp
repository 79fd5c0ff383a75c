/*
 * Describes a soldier kind to the content loader: the names of its attack types, its fields, and
 * the parts it can't do without. Icon and drop are not checked, so code that uses them must cope
 * with a kind that has neither.
 */
#include "game/army/SoldierData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "game/army/Soldier.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"

namespace game {

void SoldierData::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<SoldierAttackType>("SoldierAttackType",
                                                             {{"Melee", SoldierAttackType::Melee},
                                                              {"Ranged", SoldierAttackType::Ranged},
                                                              {"Special", SoldierAttackType::Special}});
  // The member is template_ because template is a C++ keyword; content uses the plain name.
  registry.Register<SoldierData>("SoldierData")
      .Fields("Name", &SoldierData::Name, "Icon", &SoldierData::Icon, "RequiredItem", &SoldierData::RequiredItem, "AttackType",
              &SoldierData::AttackType)
      .Field("ItemCount", &SoldierData::ItemCount, engine::AtLeast(1))
      .Fields("template", &SoldierData::template_, "drop", &SoldierData::drop)
      .Check([](const SoldierData& kind, engine::LoadContext& ctx) {
        // SoldierGear::Key starts with this name; two nameless kinds would share keys such as
        // "_Star1".
        if (kind.Name.empty()) ctx.Fail("Name", "a soldier kind needs its name");
        if (!kind.template_) ctx.Fail("template", "a soldier kind needs the template of the soldier it spawns");
        if (!kind.RequiredItem) ctx.Fail("RequiredItem", "a soldier kind needs the item that recruits it");
      });
}

}  // namespace game
