#pragma once
// A pooled particle effect: called on a template, Play shows a copy at a point; the copy goes back
// to its pool ParticleDuration seconds later while its last particles live out.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class Pool;

class ParticlePool : public PooledBehaviour {
 public:
  // The effect's particle system (set on the template).
  engine::Ref<engine::ParticleSystem> Particle;
  // How long a played copy stays out of its pool, in seconds of game time.
  float ParticleDuration = 1.f;
  // The template's pool, remembered the first time the template plays.
  engine::Ref<Pool> pool;

  // A new copy is available at once: it returns only through Finish, never by being switched off.
  void ObjectInitiated() override;
  // Calls Finish after ParticleDuration seconds of game time.
  virtual void CountDown();

  // Called on a template: plays a copy at pos (world units) with uniform scale size (< 0: the
  // template's own x scale); with Auto the copy returns after ParticleDuration. Returns the copy.
  ParticlePool* Play(engine::Vec3 pos, float size = -1.f, bool Auto = true);
  // Starts the countdown and plays this object's own particles (for scene wiring).
  void PlayOneTimeUse();
  // Stops emitting and returns the copy to its pool; it stays on and in place until played again.
  void Finish();

 protected:
  // Switching a particle copy off does not return it.
  void OnDisable() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
