#pragma once
// A kind of player soldier: the item that recruits it and how many units one soldier costs, its
// attack type (which rank it stands in), its icon, the soldier template spawned on a rank and the
// token that flies to the rank first. Every kind lives under the resource path "SoldierData".

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/army/SoldierAttackType.h"

namespace game {

class ItemTransfer;
class ItemType;
class Soldier;

class SoldierData : public engine::DataAsset {
 public:
  static constexpr const char* kPath = "SoldierData";

  std::string Name;  // unique among kinds and never changed: part of gear and presentation keys
  std::string Icon;  // sprite name, shown on the forge and on scrolls
  engine::Ref<ItemType> RequiredItem;
  SoldierAttackType AttackType = SoldierAttackType::Melee;
  int ItemCount = 1;  // units of RequiredItem per soldier [Limits: >= 1]
  engine::Ref<Soldier> template_;     // "template" in content
  engine::Ref<ItemTransfer> drop;     // flies from the pot to the rank point

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
