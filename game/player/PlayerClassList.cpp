#include "game/player/PlayerClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/player/CharAnimCallback.h"
#include "game/player/CharacterMining.h"
#include "game/player/CharacterMotor.h"
#include "game/player/FootStateData.h"
#include "game/player/FootStepManager.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/JoystickDisplay.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/TestRide.h"
#include "game/player/ToolData.h"
#include "game/player/ToolNotif.h"

namespace game {

void RegisterPlayerClasses(engine::ClassRegistry& registry) {
  InputManager::RegisterClass(registry);
  InputProvider::RegisterClass(registry);
  TestRide::RegisterClass(registry);
  JoystickDisplay::RegisterClass(registry);
  CharAnimCallback::RegisterClass(registry);
  FootStepManager::RegisterClass(registry);
  FootStateData::RegisterClass(registry);
  CharacterMotor::RegisterClass(registry);
  PlayerController::RegisterClass(registry);
  ToolData::RegisterClass(registry);
  PlayerToolManager::RegisterClass(registry);
  CharacterMining::RegisterClass(registry);
  ToolNotif::RegisterClass(registry);
}

}  // namespace game
