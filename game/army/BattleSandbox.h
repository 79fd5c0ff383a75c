#pragma once
// The battle sandbox: two lines of soldiers facing each other, fighting until one side is gone.
// Until squads exist, each soldier is paired with the nearest living enemy, at the start and
// whenever its target falls. Distances in world units.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/Soldier.h"
#include "game/army/UnitGrid.h"

namespace engine {
class Text;
}

namespace game {

class SoldierBehaviour;

class BattleSandbox : public engine::Component {
 public:
  // Content: the size and make-up of each side.
  int perSide = 20;                                // soldiers on each side [Limits: 1 <= value <= 2000]
  std::vector<engine::Ref<Soldier>> playerKinds;   // templates, taken in turn along the line [Limits: not empty]
  std::vector<engine::Ref<Soldier>> enemyKinds;    // [Limits: not empty]
  int column = 10;                                 // soldiers per row [Limits: >= 1]
  float spacing = 1.4f;                            // between neighbours in a row and between rows
  float distance = 12.f;                           // between the two front rows
  engine::Ref<engine::Text> score_txt;             // "Blue 20 : 20 Red", then the winner; may be none

  // Fires once, when one side has no soldier left standing; with the winning team.
  engine::OwnedEvent<BattleSandbox, SoldierTeam> BattleOverEvent;

  int Alive(SoldierTeam team) const;
  // The soldiers of a side, in the order they were lined up (front row first, left to right).
  const std::vector<engine::Ref<Soldier>>& Soldiers(SoldierTeam team) const {
    return team == SoldierTeam::Player ? player_.soldiers : enemy_.soldiers;
  }
  bool Over() const { return over_; }
  SoldierTeam Winner() const { return winner_; }

  void Start() override;

 private:
  struct Side {
    std::vector<engine::Ref<Soldier>> soldiers;
    UnitGrid grid;
    std::vector<int> gridIndex;  // grid point → soldier index
    bool stale = true;           // the grid no longer matches who stands where
  };

  void Spawn(Side& side, SoldierTeam team, const std::vector<engine::Ref<Soldier>>& kinds, float frontZ, float back,
             engine::Quat face);
  // Engages the nearest living soldier of the other side, if any.
  void Engage(SoldierBehaviour& behaviour, SoldierTeam team);
  void OnDeath(SoldierTeam team);
  Side& SideOf(SoldierTeam team) { return team == SoldierTeam::Player ? player_ : enemy_; }
  Side& Opponents(SoldierTeam team) { return team == SoldierTeam::Player ? enemy_ : player_; }
  void UpdateScore();

  Side player_;
  Side enemy_;
  int alivePlayer_ = 0;
  int aliveEnemy_ = 0;
  bool over_ = false;
  SoldierTeam winner_ = SoldierTeam::Player;
  engine::ConnectionSet deaths_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
