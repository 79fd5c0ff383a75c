/*
 * Replaces the direct hit with a bullet that gets the target and the host's damage as they are at
 * the hit frame.
 */
#include "game/army/SoldierBehaviour_Ranged.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/army/Bullet.h"
#include "game/army/Soldier.h"

namespace game {

void SoldierBehaviour_Ranged::Hit() {
  IFightTarget* t = target.get();
  Bullet* bullet = bulletTemplate.get();
  Soldier* h = host.get();
  // The target may have been let go since the clip began; then no bullet leaves.
  if (!t || !bullet || !h) return;
  // The root never turns, so the model's rotation turns the offset: facing half round, (0, 1.2,
  // 0.5) becomes (0, 1.2, -0.5).
  const engine::Quat facing = graphic ? graphic->transform().rotation() : engine::kIdentity;
  bullet->Create(transform().position() + facing * muzzlePoint, *t, h->Damage());
}

void SoldierBehaviour_Ranged::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierBehaviour_Ranged>("SoldierBehaviour_Ranged")
      .Base<SoldierBehaviour>()
      .Fields("bulletTemplate", &SoldierBehaviour_Ranged::bulletTemplate, "muzzlePoint",
              &SoldierBehaviour_Ranged::muzzlePoint)
      .Check([](const SoldierBehaviour_Ranged& b, engine::LoadContext& ctx) {
        if (!b.bulletTemplate) ctx.Fail("bulletTemplate", "a ranged soldier needs the bullet it shoots");
      });
}

}  // namespace game
