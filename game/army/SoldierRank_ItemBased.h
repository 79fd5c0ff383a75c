#pragma once
// A rank that shows itself once the player owns a tool for one of its items, with an icon per owned
// tool's item, and a ground sprite (with side pieces) sized to its grid of points.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/army/RankIconData.h"
#include "game/army/SoldierRank.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SoldierRank_ItemBased : public SoldierRank {
 public:
  std::vector<RankIconData> iconDatas;
  engine::Ref<engine::SpriteRenderer> bg_spr;                   // the ground, drawn at the grid's size
  std::vector<engine::Ref<engine::SpriteRenderer>> bgSide_spr;  // pieces at the ground's right side

  // Shows the icons of the owned tools' items and switches the rank on when any is owned.
  void UpdateRequirmentGraphics();
  void UpdateRankSize(int level) override;

 protected:
  void Start() override;

 private:
  engine::ScopedConnection tools_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
