#include "game/player/FootStateData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"

namespace game {

void FootStateData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<FootStateData>("FootStateData")
      .Field("Type", &FootStateData::Type)
      .Field("SpeedMulti", &FootStateData::SpeedMulti)
      .Field("ColliderTag", &FootStateData::ColliderTag)
      .Field("AnimfootingIndex", &FootStateData::AnimfootingIndex)
      .Field("IsKinematic", &FootStateData::IsKinematic)
      .Field("DesiredHeight", &FootStateData::DesiredHeight)
      .Field("ChangePS", &FootStateData::ChangePS)
      .Field("ActivePS", &FootStateData::ActivePS)
      .Field("trail", &FootStateData::trail);
}

}  // namespace game
