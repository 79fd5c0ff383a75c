#include "game/player/ToolData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"

namespace game {

void ToolData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ToolData>("ToolData")
      .Field("Type", &ToolData::Type)
      .Field("ToolDmg", &ToolData::ToolDmg)
      .Field("Hit_ps", &ToolData::Hit_ps)
      .Field("Trail", &ToolData::Trail)
      .Field("ToolObject", &ToolData::ToolObject);
}

}  // namespace game
