#pragma once
// The damage table: each damage kind's presentation (flash colour, floating number), set on the
// asset as a list and mapped by kind when the world's load manager loads it.

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "game/army/DamageStruct.h"
#include "game/framework/ILoadable.h"

namespace game {

class DamageData : public engine::DataAsset, public ILoadable {
 public:
  static constexpr const char* kPath = "army/DamageData";  // the game's one table

  std::vector<DamageStruct> RawData;  // one entry per kind [Limits: each kind at most once]
  // RawData by kind, built by Load; empty for a kind the table lacks.
  std::array<std::optional<DamageStruct>, kDamageTypeCount> data{};

  // Maps RawData by kind (the first entry of a kind wins; content never lists one twice).
  void Load() override;
  void Save() override {}

  // The kind's entry (loaded on first use when Load has not run); a plain white entry for a kind
  // the table lacks.
  const DamageStruct& GetData(DamageType type);
  engine::Vec4 GetFlashCol(DamageType type) { return GetData(type).FlashColor; }

 private:
  bool loaded_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
