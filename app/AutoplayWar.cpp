/*
 * Sums the soldiers ready on the ranks of the territory's scene and the next squad afresh for each
 * button, and returns the centre of the first button whose fight passes the margin. It keeps no
 * state between calls.
 */
#include "app/AutoplayWar.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/army/EnemySquad.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierRank.h"
#include "game/framework/ScriptableBool.h"
#include "game/war/EnemyTerritory.h"
#include "game/war/WarButton.h"
#include "game/war/WarManager.h"

namespace app {

namespace {

// Health times damage, each summed over the side: a fight's rough weight.
struct Strength {
  float health = 0.f;
  float damage = 0.f;
  void Add(const game::Soldier& s) {
    health += static_cast<float>(s.currentHealth);
    damage += static_cast<float>(s.Damage());
  }
  // A product of sums, so numbers count twice: one soldier of health 10 and damage 2 gives 20, two
  // give 20 * 4 = 80.
  float Value() const { return health * damage; }
};

}  // namespace

std::optional<engine::Vec2> WinnableWarTap(const engine::LiveSet<game::WarButton>& buttons) {
  for (const game::WarButton* button : buttons) {
    if (!button->object().activeInHierarchy()) continue;
    if (const game::ScriptableBool* war = button->warMode.get(); war && war->Value()) continue;
    const game::EnemyTerritory* territory = game::EnemyTerritory::currentTerritory.get();
    const game::EnemySquad* next = territory ? territory->getSquad() : nullptr;
    // An empty squad would weigh 0, and then even empty ranks would pass the margin test below.
    if (!next || next->SoldierCount() == 0) continue;
    Strength ours, theirs;
    for (const auto& rank : game::WarManager::SceneRanks(territory->object().scene()))
      for (const auto& s : rank->readySoldiers)
        if (s) ours.Add(*s);
    for (const auto& s : next->soldiers)
      if (s) theirs.Add(*s);
    // Against a squad worth 80 the ranks need 120; exactly 120 is enough.
    if (ours.Value() < kWinMargin * theirs.Value()) continue;
    if (const auto* rect = button->object().GetComponent<engine::RectTransform>()) return rect->screenRect().center();
  }
  return std::nullopt;
}

}  // namespace app
