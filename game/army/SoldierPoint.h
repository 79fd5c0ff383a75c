#pragma once
// One enemy soldier's place in an enemy squad: the soldier spawns at the point's position, its
// model turned as the point is, with the point's creation bonuses.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Soldier;
class SoliderData_Enemy;

class SoldierPoint : public engine::Component {
 public:
  engine::Ref<SoliderData_Enemy> data;
  int HPBonus = 0;   // [Limits: >= 0]
  int DmgBonus = 0;  // [Limits: >= 0]

  // A new soldier of the point's kind standing on it, or nullptr without a kind.
  Soldier* Spawn();

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
