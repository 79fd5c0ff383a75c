#pragma once
// Gives a saving scene object the prefix of its saved keys, optionally per world.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"

namespace game {

class SaveKey : public engine::Component {
 public:
  // The current world key ("World_1" in the first world).
  std::string Level() const;
  virtual std::string GetKey() const = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
