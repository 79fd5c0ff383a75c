/*
 * Turns a placed point into a soldier: Spawn goes from the point to its enemy kind, from there to
 * the template, and has the template create the soldier.
 */
#include "game/army/SoldierPoint.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "game/army/Soldier.h"
#include "game/army/SoliderData_Enemy.h"

namespace game {

Soldier* SoldierPoint::Spawn() {
  const SoliderData_Enemy* kind = data.get();
  // Either link may be empty, the kind or the template inside it, and both cases return nullptr.
  Soldier* original = kind ? kind->template_.get() : nullptr;
  if (!original) return nullptr;
  return original->Create(transform().position(), transform().rotation(), HPBonus, DmgBonus);
}

void SoldierPoint::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierPoint>("SoldierPoint")
      .Field("data", &SoldierPoint::data)
      .Field("HPBonus", &SoldierPoint::HPBonus, engine::AtLeast(0))
      .Field("DmgBonus", &SoldierPoint::DmgBonus, engine::AtLeast(0))
      .Check([](const SoldierPoint& p, engine::LoadContext& ctx) {
        if (!p.data) ctx.Fail("data", "a soldier point needs the kind of enemy it spawns");
      });
}

}  // namespace game
