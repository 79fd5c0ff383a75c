#pragma once
// The world's load manager: loads the world's data assets before anything subscribes to them and
// saves them on every save broadcast.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"

namespace game {

class LoadManager : public engine::Component {
 public:
  // The world's inventories, saved integers, gear library and damage table; others are skipped.
  std::vector<engine::Ref<engine::DataAsset>> targetInventories;

  // Loads come first of everything in the world scene.
  static constexpr int kExecutionOrder = -1000;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void Save();

 protected:
  void Awake() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
