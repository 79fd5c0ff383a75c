/*
 * Adds one to a shared integer when L is pressed or the registered operation is called.
 */
#include "game/world/DevLevelUp.h"

#include <climits>

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Input.h"
#include "game/framework/ScriptableInt.h"

namespace game {

void DevLevelUp::LevelUp() {
  // At INT_MAX the level stays as it is, since adding one would overflow.
  if (playerLvl && playerLvl->Value() < INT_MAX) playerLvl->SetValue(playerLvl->Value() + 1);
}

void DevLevelUp::Update() {
  if (engine::Input::GetKeyDown(engine::Key::L)) LevelUp();
}

void DevLevelUp::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DevLevelUp>("DevLevelUp")
      .Field("playerLvl", &DevLevelUp::playerLvl)
      .Operation("LevelUp", &DevLevelUp::LevelUp);
}

}  // namespace game
