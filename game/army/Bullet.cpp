/*
 * Launches pooled projectiles from a template and settles their arrival, leaving the flight
 * between Create and Hit to the derived class.
 */
#include "game/army/Bullet.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/framework/ParticlePool.h"

namespace game {

Bullet* Bullet::Create(engine::Vec3 SpawnPos, IFightTarget& newTarget, int newDamage) {
  auto* copy = Get<Bullet>(nullptr, SpawnPos, engine::kIdentity);
  if (!copy) return nullptr;
  copy->target.Reset(&newTarget);
  copy->damage = newDamage;
  // Go comes last because a flight may read the target, as Bullet_Curved does for its end point.
  copy->Go();
  return copy;
}

void Bullet::Hit() {
  if (IFightTarget* t = target.get(); t && t->IsAlive()) t->TakeDamage(damage, type);
  if (ParticlePool* ps = hitps.get()) ps->Play(transform().position() + engine::kUp);
  // Cleared so the resting copy keeps no hold on its old target.
  target.Reset();
  object().SetActive(false);
}

void Bullet::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Bullet>("Bullet").Base<PooledBehaviour>().Fields("hitps", &Bullet::hitps, "type", &Bullet::type);
}

}  // namespace game
