#include "game/army/SoldierRank_ItemBased.h"

#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/ItemType.h"
#include "game/player/PlayerToolManager.h"

namespace game {

void SoldierRank_ItemBased::Start() {
  SoldierRank::Start();
  UpdateRequirmentGraphics();
  if (PlayerToolManager* tools = PlayerToolManager::Instance.get())
    tools_ = tools->ToolCollectEvent.Add([this] { UpdateRequirmentGraphics(); });
}

// Without any recruiting item the rank is left as the scene shows it.
void SoldierRank_ItemBased::UpdateRequirmentGraphics() {
  const PlayerToolManager* tools = PlayerToolManager::Instance.get();
  int owned = 0;
  for (const auto& type : ReqTypes) {
    if (!type) continue;
    const bool has = tools && tools->HasTool(type->requiredTool);
    for (const RankIconData& icon : iconDatas)
      if (icon.type == type->requiredTool && icon.icon_go) icon.icon_go->SetActive(has);
    owned += has ? 1 : 0;
  }
  if (!ReqTypes.empty()) Activate(owned > 0);
}

// The ground covers the grid: one dot cell per point across, a row more than the full rows behind,
// and it reaches back from the first row; the side pieces stand past its right edge.
void SoldierRank_ItemBased::UpdateRankSize(int level) {
  SoldierRank::UpdateRankSize(level);
  const int columns = std::max(column, 1);
  const int rows = static_cast<int>(std::floor(static_cast<float>(capacity - 1) / static_cast<float>(columns)));
  const float h = columns % 2 == 1 ? 1.f : 0.5f;
  const float half = std::floor(0.5f * static_cast<float>(columns));
  for (std::size_t i = 0; i < bgSide_spr.size(); ++i)
    if (engine::SpriteRenderer* side = bgSide_spr[i].get())
      side->transform().SetLocalPosition({gridToDotRatio * (0.85f * static_cast<float>(i) + h + half), 0.f, 0.f});
  if (engine::SpriteRenderer* bg = bg_spr.get()) {
    bg->size = {static_cast<float>(columns) * gridToDotRatio, static_cast<float>(rows + 1) * gridToDotRatio};
    bg->transform().SetLocalPosition({0.f, 0.f, -0.5f * static_cast<float>(rows) * size.z});
  }
}

void SoldierRank_ItemBased::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierRank_ItemBased>("SoldierRank_ItemBased")
      .Base<SoldierRank>()
      .Fields("iconDatas", &SoldierRank_ItemBased::iconDatas, "bg_spr", &SoldierRank_ItemBased::bg_spr, "bgSide_spr",
              &SoldierRank_ItemBased::bgSide_spr);
}

}  // namespace game
