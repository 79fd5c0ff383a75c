#pragma once
// Registration of the pooling classes and their fields, so that copies of templates carry them.

namespace engine {
class ClassRegistry;
}

namespace game {

// Registers PooledBehaviour, Pool, ParticlePool, ParticlePool_animated and the particle system they
// play; may run again.
void RegisterFrameworkPoolClasses(engine::ClassRegistry& registry);

}  // namespace game
