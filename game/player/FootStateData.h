#pragma once
// How the character moves, looks and behaves on one kind of footing.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/FootingState.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class ParticlePool;

struct FootStateData {
  FootingState Type = FootingState::Ground;
  float SpeedMulti = 1.f;        // multiplier of the base move speed on this footing
  std::string ColliderTag;       // tag of the colliders that make this footing
  int AnimfootingIndex = 0;      // value of the animation parameter "FootingState"
  bool IsKinematic = true;       // physics mode of the character's body on this footing
  float DesiredHeight = 0.f;     // units added to the ground probe's reach
  engine::Ref<ParticlePool> ChangePS;          // template played once where the footing starts
  engine::Ref<engine::ParticleSystem> ActivePS;  // on the character, running while on this footing
  engine::Ref<engine::TrailRenderer> trail;      // on the character, emitting while on this footing

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
