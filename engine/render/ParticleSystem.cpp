#include "engine/render/ParticleSystem.h"

#include "engine/core/Object.h"

namespace engine {

// Child emitters are reached whether or not their objects are active, so that an effect started
// while a part of it is hidden is consistent when that part shows.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
  if (!withChildren) {
    apply(*this);
    return;
  }
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    s.playing_ = true;
    s.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    s.playing_ = false;
    s.emitting_ = false;
  });
}

void ParticleSystem::StopEmitting(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.emitting_ = false; });
}

}  // namespace engine
