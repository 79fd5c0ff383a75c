/*
 * Plays one foot's particle system when an animation event passes its index.
 */
#include "game/player/FootStepManager.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void FootStepManager::FootReach(int footIndex) {
  // With two entries, 0 and 1 pass, while -1 and 2 return before the vector is indexed.
  if (footIndex < 0 || footIndex >= static_cast<int>(footPs.size())) return;
  if (engine::ParticleSystem* ps = footPs[footIndex].get()) ps->Play(true);
}

void FootStepManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<FootStepManager>("FootStepManager")
      .Field("footPs", &FootStepManager::footPs)
      .Operation("FootReach", &FootStepManager::FootReach);
}

}  // namespace game
