/*
 * Lists the tool record's five fields for the class registry in a single name-and-member list.
 */
#include "game/player/ToolData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "game/framework/ParticlePool.h"

namespace game {

void ToolData::RegisterClass(engine::ClassRegistry& registry) {
  // No base is given, since the record is a plain struct and not a component.
  registry.Register<ToolData>("ToolData")
      .Fields("Type", &ToolData::Type, "ToolDmg", &ToolData::ToolDmg, "Hit_ps", &ToolData::Hit_ps, "Trail",
              &ToolData::Trail, "ToolObject", &ToolData::ToolObject);
}

}  // namespace game
