#include "game/framework/PoolClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ParticlePool_animated.h"
#include "game/framework/Pool.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

// OnDestroyEvent is set by a pool on each copy, and ParticlePool's pool is remembered at run time;
// neither is content, and a copy made of a copy must not return to the first copy's pool, so
// neither is registered. Bases come first, so that subclasses inherit their fields.
void RegisterFrameworkPoolClasses(engine::ClassRegistry& registry) {
  registry.Register<PooledBehaviour>("PooledBehaviour")
      .Base<engine::Component>()
      .Field("initialPoolSize", &PooledBehaviour::initialPoolSize);

  registry.Register<Pool>("Pool").Base<engine::Component>().Field("template", &Pool::template_);

  registry.Register<ParticlePool>("ParticlePool")
      .Base<PooledBehaviour>()
      .Field("Particle", &ParticlePool::Particle)
      .Field("ParticleDuration", &ParticlePool::ParticleDuration)
      .Operation("PlayOneTimeUse", &ParticlePool::PlayOneTimeUse)
      .Operation("Finish", &ParticlePool::Finish);

  registry.Register<ParticlePool_animated>("ParticlePool_animated")
      .Base<ParticlePool>()
      .Field("anim", &ParticlePool_animated::anim);
}

}  // namespace game
