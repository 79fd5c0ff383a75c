/*
 * Runs a war from warMode turning on until it turns it off again. OnWarModeChange checks the
 * conditions and calls StartWar, which gathers the ranks' soldiers into the player squad;
 * UpdateEnemySquad picks the territory's next squad and sends the player squad towards it, and
 * StartFight sets the two on each other on arrival. Defeat events drive the rest: a fallen enemy
 * squad leads to the next one or to a win, a fallen player squad to a loss. Both outcomes end in
 * FinishWar.
 */
#include "game/war/WarManager.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/army/EnemySquad.h"
#include "game/army/PlayerSquad.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierRank.h"
#include "game/framework/ScriptableBool.h"
#include "game/items/VectorMath.h"
#include "game/war/EnemyTerritory.h"

namespace game {

void WarManager::Awake() {
  ranks.clear();
  for (SoldierRank* rank : object().GetComponentsInChildren<SoldierRank>(true)) ranks.emplace_back(rank);
  if (ScriptableBool* mode = warMode.get())
    warModeChange_ = mode->ValueChangeEvent.Add([this](bool isWar) { OnWarModeChange(isWar); });
}

void WarManager::Start() {
  playerSquad = PlayerSquad::Instance;
  // A fallback for a manager with no ranks below its own object.
  if (ranks.empty()) ranks = SceneRanks(object().scene());
}

std::vector<engine::Ref<SoldierRank>> WarManager::SceneRanks(const engine::Scene& scene) {
  std::vector<engine::Ref<SoldierRank>> found;
  scene.ForEachObject([&](engine::Object& o) {
    for (SoldierRank* rank : o.GetComponents<SoldierRank>()) found.emplace_back(rank);
  });
  return found;
}

// Turning warMode off from inside its own change would reach the handlers after this one with the
// old value last; the refusal waits for the next frame instead.
void WarManager::OnWarModeChange(bool isWar) {
  // A change to false needs no work, as with the one FinishWar makes itself; inWar_ keeps a
  // repeated true from starting the war over.
  if (!isWar || inWar_) return;
  if (!CanWage()) {
    Invoke("RefuseWar", 0.f, [this] {
      if (ScriptableBool* mode = warMode.get(); mode && !inWar_) mode->SetValue(false);
    });
    return;
  }
  StartWar();
}

// StartWar dereferences playerSquad without a test of its own and relies on this check.
bool WarManager::CanWage() const {
  if (!playerSquad) return false;
  const EnemyTerritory* territory = EnemyTerritory::currentTerritory.get();
  if (!territory || !territory->getSquad()) return false;
  for (const auto& rank : ranks)
    if (rank && rank->SoldierCount() > 0) return true;
  return false;
}

void WarManager::StartWar() {
  Squad& squad = *playerSquad;
  inWar_ = true;
  std::vector<Soldier*> soldiers;
  engine::Vec3 centre{0.f};
  int rankCount = 0;
  for (const auto& rank : ranks) {
    if (!rank) continue;
    for (const auto& s : rank->GiveSoldiers())
      if (Soldier* soldier = s.get()) soldiers.push_back(soldier);
    centre += rank->transform().position();
    ++rankCount;
  }
  playerDefeat_ = squad.SquadDefeatEvent.Add([this](Squad& s) { OnPlayerSquadDefeat(s); });
  squad.AddSoldiers(soldiers);
  // The squad is placed at the mean of the rank positions, ranks without soldiers included: x of
  // 0, 2 and 7 gives 3. With no rank it stays put, which avoids a division by zero.
  squad.transform().SetPosition(rankCount ? centre / static_cast<float>(rankCount) : squad.transform().position());
  squad.transform().SetRotation(engine::kIdentity);
  squad.StoreSoldierPos();
  currentEnemySquad.Reset();
  UpdateEnemySquad();
}

void WarManager::UpdateEnemySquad() {
  const EnemyTerritory* territory = EnemyTerritory::currentTerritory.get();
  EnemySquad* enemy = territory ? territory->getSquad() : nullptr;
  currentEnemySquad = enemy;
  GlobalEnemySquad = enemy;
  if (!enemy) {
    FinishWar(true);
    return;
  }
  enemyDefeat_ = enemy->SquadDefeatEvent.Add([this](Squad& s) { OnEnemySquadDefeat(s); });
  const engine::Vec3 at = enemy->transform().position();
  // The goal lies on the line between the squads, kFightDistance short of the enemy: with the
  // enemy at x = 10, the player squad at 0 and a distance of 4, it would be x = 6.
  const engine::Vec3 goal = at + VectorMath::NormalizedOrZero(playerSquad->transform().position() - at) * kFightDistance;
  playerSquad->MoveToPoint(goal, [this] { StartFight(); });
}

void WarManager::StartFight() {
  Squad* enemy = currentEnemySquad.get();
  // The march takes time, so both squads are looked up again on arrival.
  if (!enemy || !playerSquad) return;
  playerSquad->Attack(*enemy);
  enemy->Attack(*playerSquad);
}

void WarManager::OnEnemySquadDefeat(Squad&) {
  enemyDefeat_.Disconnect();
  playerSquad->UpdateSoldiersPos();
  // The choice rests on squadIndex, which must already include the squad that has just fallen: of
  // 3 squads, 1 or 2 leads to the next fight and 3 to the win.
  const EnemyTerritory* territory = EnemyTerritory::currentTerritory.get();
  if (!territory || territory->IsDefeated())
    FinishWar(true);
  else
    UpdateEnemySquad();
}

void WarManager::OnPlayerSquadDefeat(Squad&) {
  playerDefeat_.Disconnect();
  if (Squad* enemy = currentEnemySquad.get()) enemy->UpdateSoldiersPos();
  enemyDefeat_.Disconnect();
  FinishWar(false);
}

void WarManager::FinishWar(bool win) {
  playerDefeat_.Disconnect();
  enemyDefeat_.Disconnect();
  if (win && playerSquad) playerSquad->Victory();
  // Cleared before the switch is written, so a handler that turned it on again would find the
  // manager ready for a new war.
  inWar_ = false;
  if (ScriptableBool* mode = warMode.get()) mode->SetValue(false);
}

void WarManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<WarManager>("WarManager")
      .Field("warMode", &WarManager::warMode)
      .Check([](const WarManager& w, engine::LoadContext& ctx) {
        if (!w.warMode) ctx.Fail("warMode", "the war manager needs the war switch");
      });
}

}  // namespace game
