#pragma once
// The kind of a harvestable and of the tool that works on it; also the tool an item type is gathered with.

namespace game {

enum class DestrcutionType { Mine = 0, Chop = 1, Harvest = 2, Slice = 3 };

}  // namespace game
