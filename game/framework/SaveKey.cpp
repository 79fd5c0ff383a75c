#include "game/framework/SaveKey.h"

#include "game/framework/LevelLoad.h"

namespace game {

std::string SaveKey::Level() const { return LevelLoad::WorldKey; }

}  // namespace game
