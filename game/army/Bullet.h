#pragma once
// A pooled projectile: called on a template, Create launches a copy at a target with an amount of
// damage; the concrete kind flies it (Go) and calls Hit when it arrives. A target that died in
// flight takes nothing: the bullet lands where it last was.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/DamageType.h"
#include "game/army/IFightTarget.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class ParticlePool;

class Bullet : public PooledBehaviour {
 public:
  engine::Ref<ParticlePool> hitps;  // played one unit above where it lands; may be none
  DamageType type = DamageType::Normal;

  FightTargetRef target;
  int damage = 0;

  // Called on the template: a copy at SpawnPos (world units), no parent, no rotation, flying at target.
  Bullet* Create(engine::Vec3 SpawnPos, IFightTarget& target, int damage);

  // Starts the flight.
  virtual void Go() = 0;
  // Arrival: a living target takes the damage; the bullet goes back to its pool.
  virtual void Hit();

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
