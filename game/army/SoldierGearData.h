#pragma once
// One gear piece a soldier can wear: the piece, its visible parts on the soldier, and the particle
// effects that play as each part appears (entry i for part i).

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

class SoldierGear;

struct SoldierGearData {
  engine::Ref<SoldierGear> Gear;
  std::vector<engine::Ref<engine::ParticleSystem>> unlockPS;  // at least as many as Gear_obj
  std::vector<engine::Ref<engine::Object>> Gear_obj;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
