/*
 * Checks the E key on every update and sets the war mode to true when it goes down; nothing here
 * sets it back.
 */
#include "game/war/DevStartWar.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/input/Input.h"
#include "game/framework/ScriptableBool.h"

namespace game {

void DevStartWar::Update() {
  if (engine::Input::GetKeyDown(engine::Key::E))
    if (ScriptableBool* mode = warMode.get()) mode->SetValue(true);
}

void DevStartWar::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<DevStartWar>("DevStartWar").Field("warMode", &DevStartWar::warMode);
}

}  // namespace game
