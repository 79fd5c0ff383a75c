/*
 * Binds the live panel to a territory and redraws it from that territory's state. Connect stores
 * the territory, sets up the checkpoints and subscribes to the class-wide enemy death event, after
 * which each death refills the bar through UpdateBar. Finished only clears the stored territory,
 * which turns later refills into no-ops.
 */
#include "game/war/TerritoryProgress.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/army/EnemySquad.h"
#include "game/war/EnemyTerritory.h"

namespace game {

// A panel that wakes after the territory became active (it sits in an interface that opens later)
// takes it up at once.
void TerritoryProgress::Awake() {
  // Must be set before Connect, which finds its panel through it.
  instance = this;
  if (EnemyTerritory* current = EnemyTerritory::currentTerritory.get()) Connect(*current);
}

void TerritoryProgress::OnDestroy() {
  deaths_.Disconnect();
  // Another panel may have taken the place since, so only the present holder clears it.
  if (instance.get() == this) instance.Reset();
}

void TerritoryProgress::Connect(EnemyTerritory& target) {
  TerritoryProgress* panel = instance.get();
  if (!panel) return;
  if (engine::Object* c = panel->content.get()) c->SetActive(true);
  panel->ConnectedTerritory = &target;
  // With 5 checkpoints and 3 squads, 0 to 2 are shown and 3 and 4 hidden.
  for (std::size_t i = 0; i < panel->checkPoints.size(); ++i)
    if (engine::Image* point = panel->checkPoints[i].get())
      point->object().SetActive(static_cast<int>(i) < target.SquadCount());
  panel->deaths_ = EnemySquad::EnemyDeathEvent.Add([panel] { panel->UpdateBar(); });
  panel->UpdateBar();
  UpdateCheckPoints(target.squadIndex);
}

void TerritoryProgress::UpdateBar() {
  const EnemyTerritory* target = ConnectedTerritory.get();
  if (!target) return;
  if (engine::Image* bar = fillBar.get()) bar->SetFillAmount(target->GetClearRate());
}

void TerritoryProgress::UpdateCheckPoints(int squadIndex) {
  TerritoryProgress* panel = instance.get();
  if (!panel) return;
  // At squadIndex 1 of 3 squads, checkpoints 0 and 1 get the deactive icon and 2 the active one:
  // the squad now being fought is already unlit.
  for (std::size_t i = 0; i < panel->checkPoints.size(); ++i)
    if (engine::Image* point = panel->checkPoints[i].get())
      point->sprite = static_cast<int>(i) > squadIndex ? panel->checkPointActive_icon : panel->checkPointDeactive_icon;
}

void TerritoryProgress::Finished() {
  if (TerritoryProgress* panel = instance.get()) panel->ConnectedTerritory.Reset();
}

void TerritoryProgress::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TerritoryProgress>("TerritoryProgress")
      .Fields("content", &TerritoryProgress::content, "fillBar", &TerritoryProgress::fillBar, "checkPoints",
              &TerritoryProgress::checkPoints, "checkPointActive_icon", &TerritoryProgress::checkPointActive_icon,
              "checkPointDeactive_icon", &TerritoryProgress::checkPointDeactive_icon);
}

}  // namespace game
