#include "game/war/WarClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/war/LevelCheck.h"
#include "game/war/LevelProgress_Circle.h"
#include "game/war/PlayerLevelDisplay.h"

namespace game {

void RegisterWarClasses(engine::ClassRegistry& registry) {
  engine::RegisterClasses<LevelCheck, LevelProgress_Circle, PlayerLevelDisplay>(registry);
}

}  // namespace game
