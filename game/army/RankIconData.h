#pragma once
// An icon on an item-based rank of an item gathered with one tool kind; shown once that tool is owned.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/items/DestrcutionType.h"

namespace engine {
class Object;
}

namespace game {

struct RankIconData {
  DestrcutionType type = DestrcutionType::Chop;
  engine::Ref<engine::Object> icon_go;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
