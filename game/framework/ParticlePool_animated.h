#pragma once
// A pooled particle effect with a clip that plays with it, such as a flash or a ring that grows.

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/ParticlePool.h"

namespace game {

class ParticlePool_animated : public ParticlePool {
 public:
  // The clip player whose default clip plays with the particles (set on the template).
  engine::Ref<engine::Animation> anim;

  // The countdown, then the default clip of anim.
  void CountDown() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
