#include "game/framework/ParticlePool.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/Pool.h"

namespace game {

void ParticlePool::ObjectInitiated() {
  if (OnDestroyEvent) OnDestroyEvent(*this);
}

// A finished copy is left on so that its particles can live out; it must not return a second time
// when something switches it off later.
void ParticlePool::OnDisable() {}

// A delayed call stops when its object becomes inactive. A played copy stays on until it is played
// again, so the call only goes when the copy's scene does, and the copy with it.
void ParticlePool::CountDown() {
  Invoke("Finish", ParticleDuration, [this] { Finish(); });
}

// Copies that were tidied sit under their pool object at the world origin without rotation or
// scale, and untidied ones at the scene root, so the local position set here is a world position.
// The remembered pool spares a map lookup on every play and heals itself after a scene change.
ParticlePool* ParticlePool::Play(engine::Vec3 pos, float size, bool Auto) {
  if (!pool) pool = &Pool::GetPool(*this);
  auto* copy = pool->Get<ParticlePool>();
  if (!copy) return nullptr;
  copy->object().SetActive(true);
  if (size < 0.f) size = transform().localScale().x;
  copy->transform().SetLocalScale(engine::Vec3(size));
  copy->transform().SetLocalPosition(pos);
  if (copy->Particle) copy->Particle->Play();
  if (Auto) copy->CountDown();
  return copy;
}

void ParticlePool::PlayOneTimeUse() {
  CountDown();
  if (Particle) Particle->Play();
}

void ParticlePool::Finish() {
  if (Particle) Particle->StopEmitting();
  if (OnDestroyEvent) OnDestroyEvent(*this);
}

void ParticlePool::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ParticlePool>("ParticlePool")
      .Base<PooledBehaviour>()
      .Fields("Particle", &ParticlePool::Particle, "ParticleDuration", &ParticlePool::ParticleDuration)
      .Operation("PlayOneTimeUse", &ParticlePool::PlayOneTimeUse)
      .Operation("Finish", &ParticlePool::Finish);
}

}  // namespace game
