#pragma once
// The tool kinds in their order and their names, as the saved keys and the state dump spell them.

#include <array>
#include <string_view>

#include "game/items/DestrcutionType.h"

namespace game {

inline constexpr std::array<DestrcutionType, 4> kToolKinds{DestrcutionType::Mine, DestrcutionType::Chop,
                                                           DestrcutionType::Harvest, DestrcutionType::Slice};

constexpr std::string_view ToolKindName(DestrcutionType type) {
  switch (type) {
    case DestrcutionType::Mine: return "Mine";
    case DestrcutionType::Chop: return "Chop";
    case DestrcutionType::Harvest: return "Harvest";
    case DestrcutionType::Slice: return "Slice";
  }
  return "";
}

}  // namespace game
