#pragma once
// A soldier that shoots: at the attack's hit frame it launches its bullet from its muzzle point
// toward the target, instead of hitting it directly.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/SoldierBehaviour.h"

namespace game {

class Bullet;

class SoldierBehaviour_Ranged : public SoldierBehaviour {
 public:
  engine::Ref<Bullet> bulletTemplate;
  engine::Vec3 muzzlePoint{0.f, 1.2f, 0.5f};  // where the bullet leaves, in the model's frame (world units)

  void Hit() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
