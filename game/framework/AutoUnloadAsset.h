#pragma once
// The common base of self-contained data assets (published transforms, inventories, the gear library).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"

namespace game {

class AutoUnloadAsset : public engine::DataAsset {
 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
