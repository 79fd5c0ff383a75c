#include "game/framework/ParticlePool_animated.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

// The clip starts with the countdown rather than in Play, so that it also plays for PlayOneTimeUse.
void ParticlePool_animated::CountDown() {
  ParticlePool::CountDown();
  if (anim) anim->Play();
}

void ParticlePool_animated::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ParticlePool_animated>("ParticlePool_animated")
      .Base<ParticlePool>()
      .Field("anim", &ParticlePool_animated::anim);
}

}  // namespace game
