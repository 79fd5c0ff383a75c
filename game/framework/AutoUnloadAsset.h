#pragma once
// The common base of self-contained data assets (published transforms, inventories, the gear library).

#include "engine/assets/DataAsset.h"

namespace game {

class AutoUnloadAsset : public engine::DataAsset {};

}  // namespace game
