/*
 * Pushes the player level into the circular display, from Start and then from the level's change
 * event. Without a level it neither shows nor subscribes to anything.
 */
#include "game/war/PlayerLevelDisplay.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/ScriptableInt.h"
#include "game/war/LevelProgress_Circle.h"

namespace game {

void PlayerLevelDisplay::Start() {
  if (!playerLvl) return;
  Show(playerLvl->Value());
  level_ = playerLvl->ValueChangeEvent.Add([this](int level) { Show(level); });
}

void PlayerLevelDisplay::OnDestroy() { level_.Disconnect(); }

void PlayerLevelDisplay::Show(int level) {
  // The live display is looked up on each call, so one that has replaced another is found.
  LevelProgress_Circle* circle = display ? display.get() : LevelProgress_Circle::instance.get();
  if (circle) circle->RefreshAll(level);
}

void PlayerLevelDisplay::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerLevelDisplay>("PlayerLevelDisplay")
      .Fields("playerLvl", &PlayerLevelDisplay::playerLvl, "display", &PlayerLevelDisplay::display);
}

}  // namespace game
