#pragma once
// A rank that shows itself from a player level on, with a background piece per point it holds.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/army/SoldierRank.h"

namespace game {

class SoldierRank_LvlBased : public SoldierRank {
 public:
  engine::Ref<ScriptableInt> playerLvl;
  std::vector<engine::Ref<engine::Object>> backgrounds;  // one per possible point
  int minLvl = 0;

  // Switches the rank on once level reaches minLvl, and stops listening then.
  void CheckLvl(int level);
  void UpdateRankSize(int level) override;

 protected:
  void Start() override;

 private:
  engine::ScopedConnection playerLevel_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
