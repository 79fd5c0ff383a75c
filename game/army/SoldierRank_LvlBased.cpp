/*
 * Ties a rank's visibility to the player's level. Start applies the current level and subscribes
 * only while the rank is still hidden; CheckLvl drops that subscription once the threshold is
 * reached, so a later level change no longer affects it.
 */
#include "game/army/SoldierRank_LvlBased.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/framework/ScriptableInt.h"

namespace game {

void SoldierRank_LvlBased::Start() {
  SoldierRank::Start();
  // Without a level asset the level counts as 0, which shows only ranks whose minLvl is 0.
  CheckLvl(playerLvl ? playerLvl->Value() : 0);
  if (!isActive && playerLvl) playerLevel_ = playerLvl->ValueChangeEvent.Add([this](int level) { CheckLvl(level); });
}

void SoldierRank_LvlBased::CheckLvl(int level) {
  Activate(level >= minLvl);
  if (isActive) playerLevel_.Disconnect();
}

void SoldierRank_LvlBased::UpdateRankSize(int level) {
  SoldierRank::UpdateRankSize(level);
  for (std::size_t i = 0; i < backgrounds.size(); ++i)
    if (engine::Object* background = backgrounds[i].get()) background->SetActive(static_cast<int>(i) < capacity);
}

void SoldierRank_LvlBased::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierRank_LvlBased>("SoldierRank_LvlBased")
      .Base<SoldierRank>()
      .Fields("playerLvl", &SoldierRank_LvlBased::playerLvl, "backgrounds", &SoldierRank_LvlBased::backgrounds)
      .Field("minLvl", &SoldierRank_LvlBased::minLvl, engine::AtLeast(0));
}

}  // namespace game
