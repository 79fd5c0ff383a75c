/*
 * Makes the footing record loadable from content, each field under its member's name;
 * CharacterMotor takes a list of them as footdatas.
 */
#include "game/player/FootStateData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"

namespace game {

void FootStateData::RegisterClass(engine::ClassRegistry& registry) {
  // Type acts as the key: CharacterMotor keeps the first entry of each Type and ignores repeats.
  registry.Register<FootStateData>("FootStateData")
      .Fields("Type", &FootStateData::Type, "SpeedMulti", &FootStateData::SpeedMulti, "ColliderTag",
              &FootStateData::ColliderTag, "AnimfootingIndex", &FootStateData::AnimfootingIndex, "IsKinematic",
              &FootStateData::IsKinematic, "DesiredHeight", &FootStateData::DesiredHeight, "ChangePS",
              &FootStateData::ChangePS, "ActivePS", &FootStateData::ActivePS, "trail", &FootStateData::trail);
}

}  // namespace game
