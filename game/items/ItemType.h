#pragma once
// A kind of item (Wood, Stone, Coin, ...): its name, icon, flight template, gathering tool and
// whether its units take carrying space.

#include <optional>
#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/items/DestrcutionType.h"

namespace game {

class ItemTransfer;

class ItemType : public engine::DataAsset {
 public:
  // The item's name; also the last part of every key its counts are saved under.
  std::string Name;
  // Sprite name shown in slots, requirement tabs and flights.
  std::string Icon;
  // The flight template used when one unit is handed from the carrier to a station.
  engine::Ref<ItemTransfer> Drop;
  DestrcutionType requiredTool = DestrcutionType::Mine;
  // Whether units of this type count against an inventory's capacity.
  bool TakeSpace = true;

  // The count saved under prefix + Name, when it is usable: present and above 0, or present at
  // any value for a type that takes no space. Empty otherwise.
  std::optional<int> Load(const std::string& prefix) const;
  // Writes count under prefix + Name.
  void Save(const std::string& prefix, int count) const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
