#pragma once
// An enemy squad standing on a tile of an enemy territory: its soldiers spawn from its soldier
// points, the tile's outline shows while they stand, and when the last falls it may throw a gear
// scroll and runs the handlers the scene gave it (freeing what it guarded). The territory spawns it
// and counts it off.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/army/Squad.h"

namespace game {

class GroundTile;
class PickupItem_Scroll;
class SoldierGear;
class SoldierPoint;

class EnemySquad : public Squad {
 public:
  static constexpr float kSetAsDefeatedDelay = 0.05f;  // seconds before a squad beaten earlier frees its catch

  // Raised whenever any enemy squad spawns its soldiers or loses one (the progress bar listens).
  static inline engine::OwnedEvent<EnemySquad> EnemyDeathEvent;

  engine::Ref<GroundTile> connectedTile;
  std::vector<engine::Ref<SoldierPoint>> points;
  engine::Ref<PickupItem_Scroll> scroll_template;  // none: the squad drops no scroll
  engine::Ref<SoldierGear> scroll_gear;
  engine::WiredEvent<> onSquadDefeat;

  // 1 − living members / points: how much of the squad is beaten.
  float DefeatPercent() const;

  // Spawns a soldier on every point, freezes them as the formation and shows the tile's outline.
  void SpawnSoldiers();
  // A squad beaten in an earlier run: kSetAsDefeatedDelay seconds later onSquadDefeat runs. No
  // soldiers, no scroll, no SquadDefeatEvent.
  void SetAsDefeated();

 protected:
  void OnSoldierDeath(IFightTarget& target) override;
  void SquadDefeat(engine::Vec3 lastSoldierPos) override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
