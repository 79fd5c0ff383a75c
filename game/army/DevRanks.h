#pragma once
// Developer shortcuts for the ranks: the key U buys the next level at the first upgrade station
// that has one left; the key R plays every rank's attention clip.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RankUpgrade;
class SoldierRank;

class DevRanks : public engine::Component {
 public:
  std::vector<engine::Ref<SoldierRank>> ranks;
  std::vector<engine::Ref<RankUpgrade>> stations;  // in the order U serves them

  void BuyNextLevel();

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
