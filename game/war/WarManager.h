#pragma once
// The war: when warMode turns on, every waiting soldier of the ranks joins the player's squad in
// its parade layout, and the squad marches against the current territory's squads one after
// another, stopping kFightDistance in front of each, and both squads attack. When an enemy squad
// falls the survivors fall back into formation and march on; the war ends in victory when the
// territory's last squad falls (the winners celebrate and leave) and in defeat when the player's
// squad is gone (the enemy's survivors walk back to their places, wounded). Either way warMode
// turns off and the ranks start empty again.
//
// A war needs soldiers and a current territory with a squad standing; asked for one without, the
// manager turns warMode off again on the next frame and leaves the ranks as they are.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

class ScriptableBool;
class SoldierRank;
class Squad;

class WarManager : public engine::Component {
 public:
  static constexpr float kFightDistance = 6.f;  // world units between the squads when a fight starts

  // The enemy squad of the latest war (the fireball aims at it); kept after the war.
  static inline engine::Ref<Squad> GlobalEnemySquad;

  engine::Ref<ScriptableBool> warMode;
  // Every rank among the children, found when created; without any, every rank of the scene, found
  // on the first frame.
  std::vector<engine::Ref<SoldierRank>> ranks;
  engine::Ref<Squad> currentEnemySquad;         // marched to or fought
  engine::Ref<Squad> playerSquad;               // the scene's player squad, taken on the first frame

  bool InWar() const { return inWar_; }

  // Every rank of the scene, in scene order: the ranks of a manager (or march button) that has none
  // of its own.
  static std::vector<engine::Ref<SoldierRank>> SceneRanks(const engine::Scene& scene);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnWarModeChange(bool isWar);
  bool CanWage() const;
  void StartWar();
  void UpdateEnemySquad();
  void StartFight();
  void OnEnemySquadDefeat(Squad& enemy);
  void OnPlayerSquadDefeat(Squad& squad);
  void FinishWar(bool win);

  engine::ScopedConnection warModeChange_;
  engine::ScopedConnection playerDefeat_;
  engine::ScopedConnection enemyDefeat_;
  bool inWar_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
