/*
 * Hands the player's component and data types to the engine's registration helper in a single
 * call, adding them to the registry it is given.
 */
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
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHostility.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/TestRide.h"
#include "game/player/ToolData.h"
#include "game/player/ToolNotif.h"

namespace game {

void RegisterPlayerClasses(engine::ClassRegistry& registry) {
  // Referenced types stand ahead of the ones that hold them: InputManager before InputProvider,
  // then InputProvider and CharacterMotor before PlayerController. A new type belongs after those
  // its fields name.
  engine::RegisterClasses<InputManager, InputProvider, TestRide, JoystickDisplay, CharAnimCallback, FootStepManager,
                          FootStateData, CharacterMotor, PlayerController, ToolData, PlayerToolManager, CharacterMining,
                          ToolNotif, PlayerHealth, PlayerHostility>(registry);
}

}  // namespace game
