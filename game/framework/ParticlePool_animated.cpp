#include "game/framework/ParticlePool_animated.h"

namespace game {

// The clip starts with the countdown rather than in Play, so that it also plays for PlayOneTimeUse.
void ParticlePool_animated::CountDown() {
  ParticlePool::CountDown();
  if (anim) anim->Play();
}

}  // namespace game
