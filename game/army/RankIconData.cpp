#include "game/army/RankIconData.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void RankIconData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<RankIconData>("RankIconData")
      .Fields("type", &RankIconData::type, "icon_go", &RankIconData::icon_go);
}

}  // namespace game
