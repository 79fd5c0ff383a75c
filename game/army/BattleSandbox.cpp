/*
 * Lines up two sides of soldiers and keeps them fighting until one side has none left. Start
 * spawns both sides, counts them and gives each soldier its first target through Engage. From then
 * on callbacks drive the battle: a soldier's behaviour calls back into Engage for its next target,
 * and each death goes to OnDeath, which lowers the count, marks both grids stale and ends the
 * battle at zero. The over_ flag stops further pairing once a winner is known.
 */
#include "game/army/BattleSandbox.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/army/SoldierBehaviour.h"

namespace game {

namespace {

const char* TeamName(SoldierTeam team) { return team == SoldierTeam::Player ? "Blue" : "Red"; }

}  // namespace

int BattleSandbox::Alive(SoldierTeam team) const {
  return team == SoldierTeam::Player ? alivePlayer_ : aliveEnemy_;
}

// The player's line stands on the near side (-z) facing +z, the enemy's on the far side facing
// -z; rows go back from each front row.
void BattleSandbox::Start() {
  Spawn(player_, SoldierTeam::Player, playerKinds, -0.5f * distance, -1.f, engine::kIdentity);
  Spawn(enemy_, SoldierTeam::Enemy, enemyKinds, 0.5f * distance, 1.f, engine::AngleAxis(180.f, engine::kUp));
  // Counts come from the soldiers really created, which can be fewer than perSide, and must be set
  // before the first Engage, since OnDeath counts down from them.
  alivePlayer_ = static_cast<int>(player_.soldiers.size());
  aliveEnemy_ = static_cast<int>(enemy_.soldiers.size());
  // Pairing waits until both sides stand, because Engage searches the other side's soldiers.
  for (const auto& s : player_.soldiers)
    if (s && s->behaviour()) Engage(*s->behaviour(), SoldierTeam::Player);
  for (const auto& s : enemy_.soldiers)
    if (s && s->behaviour()) Engage(*s->behaviour(), SoldierTeam::Enemy);
  UpdateScore();
}

// The side decides the team, whatever the template says.
void BattleSandbox::Spawn(Side& side, SoldierTeam team, const std::vector<engine::Ref<Soldier>>& kinds, float frontZ,
                          float back, engine::Quat face) {
  // Unset templates are dropped first, so the turn-taking below runs over usable ones; with none
  // left the side stays empty.
  std::vector<Soldier*> templates;
  for (const auto& k : kinds)
    if (k) templates.push_back(k.get());
  if (templates.empty()) return;
  const engine::Vec3 centre = transform().position();
  const int perRow = std::max(1, column);
  for (int i = 0; i < perSide; ++i) {
    const int row = i / perRow;
    const int inRow = i % perRow;
    // The last row may be short and is centred by its own count. With perSide 25 and column 10,
    // row 2 holds min(10, 25 - 20) = 5 soldiers, and at spacing 1.4 their x runs from -2.8 to 2.8.
    const int rowCount = std::min(perRow, perSide - row * perRow);
    const float x = (static_cast<float>(inRow) - 0.5f * static_cast<float>(rowCount - 1)) * spacing;
    const float z = frontZ + back * static_cast<float>(row) * spacing;
    Soldier* soldier = templates[static_cast<std::size_t>(i) % templates.size()]->Create(
        centre + engine::Vec3(x, 0.f, z), face, 0, 0);
    if (!soldier) continue;
    soldier->team = team;
    side.soldiers.emplace_back(soldier);
    // The handler keeps the team given here, so a death is charged to the side the soldier was
    // spawned on.
    deaths_ += soldier->AddDeathHandler([this, team](IFightTarget&) { OnDeath(team); });
  }
}

// The grid of the opponents is rebuilt at most once between two deaths, from the living ones only;
// so a frame costs one pass over the soldiers however many of them look for a new target.
void BattleSandbox::Engage(SoldierBehaviour& behaviour, SoldierTeam team) {
  if (over_) return;
  Side& foes = Opponents(team);
  if (foes.stale) {
    std::vector<engine::Vec3> points;
    foes.gridIndex.clear();
    for (std::size_t i = 0; i < foes.soldiers.size(); ++i) {
      const Soldier* s = foes.soldiers[i].get();
      if (!s || !s->IsAlive()) continue;
      points.push_back(s->position());
      // The grid numbers only the living, so this maps its answer back. If soldier 1 of 0, 1, 2 is
      // dead, gridIndex is {0, 2} and grid point 1 means soldier 2.
      foes.gridIndex.push_back(static_cast<int>(i));
    }
    foes.grid.Build(points);
    foes.stale = false;
  }
  const int nearest = foes.grid.Nearest(behaviour.transform().position());
  if (nearest == UnitGrid::kNone) return;
  Soldier* target = foes.soldiers[static_cast<std::size_t>(foes.gridIndex[static_cast<std::size_t>(nearest)])].get();
  if (!target || !target->IsAlive()) return;
  // The callback holds a reference to the sandbox and tests it before use, so it does nothing once
  // that reference is empty.
  behaviour.Attack(target, [self = engine::Ref<BattleSandbox>(this), team](SoldierBehaviour& winner) {
    if (self) self->Engage(winner, team);
  });
}

// Positions change every step, so a grid is only good until the next death asks for it again.
void BattleSandbox::OnDeath(SoldierTeam team) {
  int& alive = team == SoldierTeam::Player ? alivePlayer_ : aliveEnemy_;
  --alive;
  player_.stale = enemy_.stale = true;
  UpdateScore();
  if (over_ || alive > 0) return;
  // Set before the Victory calls, so that an Engage they might trigger returns at once, and a
  // later death cannot declare a second winner.
  over_ = true;
  winner_ = team == SoldierTeam::Player ? SoldierTeam::Enemy : SoldierTeam::Player;
  for (const auto& s : SideOf(winner_).soldiers)
    if (Soldier* soldier = s.get(); soldier && soldier->IsAlive()) soldier->Victory();
  spdlog::info("battle over: {} wins with {} standing", TeamName(winner_), Alive(winner_));
  // The earlier call showed the final count; with over_ set, this one replaces it with the
  // winner's name. Listeners are told last, when the score and winner are settled.
  UpdateScore();
  BattleOverEvent.Invoke(winner_);
}

void BattleSandbox::UpdateScore() {
  engine::Text* text = score_txt.get();
  if (!text) return;
  if (over_)
    text->text = std::string(TeamName(winner_)) + " wins!";
  else
    text->text = "Blue " + std::to_string(alivePlayer_) + " : " + std::to_string(aliveEnemy_) + " Red";
}

void BattleSandbox::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<BattleSandbox>("BattleSandbox")
      .Field("perSide", &BattleSandbox::perSide, engine::Range(1, 2000))
      .Fields("playerKinds", &BattleSandbox::playerKinds, "enemyKinds", &BattleSandbox::enemyKinds)
      .Field("column", &BattleSandbox::column, engine::AtLeast(1))
      .Field("spacing", &BattleSandbox::spacing, engine::Positive())
      .Field("distance", &BattleSandbox::distance, engine::AtLeast(0))
      .Field("score_txt", &BattleSandbox::score_txt)
      .Check([](const BattleSandbox& sandbox, engine::LoadContext& ctx) {
        if (sandbox.playerKinds.empty()) ctx.Fail("playerKinds", "each side needs at least one soldier template");
        if (sandbox.enemyKinds.empty()) ctx.Fail("enemyKinds", "each side needs at least one soldier template");
      });
}

}  // namespace game
