/*
 * Registers the war's classes with the engine in a single call. TileList is among them although it
 * is a plain struct and no component: EnemyTerritory holds its rows of opening tiles in it.
 */
#include "game/war/WarClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/war/DevStartWar.h"
#include "game/war/EnemyTerritory.h"
#include "game/war/GroundTile.h"
#include "game/war/LevelCheck.h"
#include "game/war/LevelProgress_Circle.h"
#include "game/war/MarchButton.h"
#include "game/war/PlayerLevelDisplay.h"
#include "game/war/TerritoryProgress.h"
#include "game/war/WarButton.h"
#include "game/war/WarManager.h"

namespace game {

void RegisterWarClasses(engine::ClassRegistry& registry) {
  engine::RegisterClasses<GroundTile, TileList, EnemyTerritory, TerritoryProgress, WarButton, DevStartWar,
                          WarManager, MarchButton, LevelCheck, LevelProgress_Circle, PlayerLevelDisplay>(registry);
}

}  // namespace game
