#pragma once
// A key prefix set in the scene, optionally behind the world key.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/SaveKey.h"

namespace game {

class SaveKey_Manual : public SaveKey {
 public:
  bool useWorldLevel = false;
  std::string CustomKey;

  // World key + CustomKey when useWorldLevel, else CustomKey alone.
  std::string GetKey() const override { return useWorldLevel ? Level() + CustomKey : CustomKey; }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
