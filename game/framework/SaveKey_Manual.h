#pragma once
// A key prefix set in the scene, optionally behind the world key.

#include <string>

#include "game/framework/SaveKey.h"

namespace game {

class SaveKey_Manual : public SaveKey {
 public:
  bool useWorldLevel = false;
  std::string CustomKey;

  // World key + CustomKey when useWorldLevel, else CustomKey alone.
  std::string GetKey() const override { return useWorldLevel ? Level() + CustomKey : CustomKey; }
};

}  // namespace game
