/*
 * Fills an enemy squad from its soldier points, reports its losses and settles its defeat.
 * SpawnSoldiers and OnSoldierDeath both raise the shared EnemyDeathEvent, after which listeners
 * can read DefeatPercent afresh. A defeat takes one of two paths: SquadDefeat for a squad beaten
 * now, or SetAsDefeated for one beaten before, and both end in onSquadDefeat.
 */
#include "game/army/EnemySquad.h"

#include "engine/assets/ClassRegistry.h"
#include "game/army/PickupItem_Scroll.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierGear.h"
#include "game/army/SoldierPoint.h"
#include "game/war/GroundTile.h"

namespace game {

float EnemySquad::DefeatPercent() const {
  // A squad without points counts as fully beaten, which also avoids a division by zero. With 8
  // points and 6 soldiers left the result is 1 - 6/8 = 0.25.
  if (points.empty()) return 1.f;
  return 1.f - static_cast<float>(SoldierCount()) / static_cast<float>(points.size());
}

void EnemySquad::SpawnSoldiers() {
  std::vector<Soldier*> spawned;
  spawned.reserve(points.size());
  for (const auto& point : points)
    if (SoldierPoint* p = point.get())
      if (Soldier* s = p->Spawn()) spawned.push_back(s);
  // The soldiers must have joined before their positions are stored as the formation, and the
  // event comes last so that listeners count the full squad.
  AddSoldiers(spawned);
  StoreSoldierPos();
  EnemyDeathEvent.Invoke();
  if (GroundTile* tile = connectedTile.get()) tile->ActivateOutline(true);
}

void EnemySquad::SetAsDefeated() {
  Invoke("SetAsDefeated", kSetAsDefeatedDelay, [this] { onSquadDefeat.Invoke(); });
}

void EnemySquad::OnSoldierDeath(IFightTarget& target) {
  // The base class handles the death first, so listeners are told once that is done.
  Squad::OnSoldierDeath(target);
  EnemyDeathEvent.Invoke();
}

// The scroll flies one unit along world forward from where the last soldier fell.
void EnemySquad::SquadDefeat(engine::Vec3 lastSoldierPos) {
  if (GroundTile* tile = connectedTile.get()) tile->ActivateOutline(false);
  // Without a template no scroll is thrown, but the defeat below still runs in full. The gear is
  // set only if the created pickup really is a scroll.
  if (PickupItem_Scroll* original = scroll_template.get())
    if (auto* scroll =
            dynamic_cast<PickupItem_Scroll*>(original->Create(lastSoldierPos, lastSoldierPos + engine::kForward, 1)))
      scroll->SetGear(scroll_gear.get());
  Squad::SquadDefeat(lastSoldierPos);
  onSquadDefeat.Invoke();
}

void EnemySquad::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<EnemySquad>("EnemySquad")
      .Base<Squad>()
      .Fields("connectedTile", &EnemySquad::connectedTile, "points", &EnemySquad::points, "scroll_template",
              &EnemySquad::scroll_template, "scroll_gear", &EnemySquad::scroll_gear, "onSquadDefeat",
              &EnemySquad::onSquadDefeat)
      .Operation("SpawnSoldiers", &EnemySquad::SpawnSoldiers)
      .Operation("SetAsDefeated", &EnemySquad::SetAsDefeated)
      .Check([](const EnemySquad& s, engine::LoadContext& ctx) {
        // Loading reports a squad with no points, and a scroll template without the gear it should
        // carry.
        if (s.points.empty()) ctx.Fail("points", "an enemy squad needs at least one soldier point");
        if (s.scroll_template && !s.scroll_gear)
          ctx.Fail("scroll_gear", "a squad that drops a scroll needs the gear piece it carries");
      });
}

}  // namespace game
