#pragma once
// A kind of enemy soldier: the template that an enemy soldier point spawns.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"

namespace game {

class Soldier;

class SoliderData_Enemy : public engine::DataAsset {
 public:
  engine::Ref<Soldier> template_;  // "template" in content

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
