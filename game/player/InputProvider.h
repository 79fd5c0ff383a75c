#pragma once
// The way to the joystick: finds the one InputManager of the run or makes it from its template, and
// lets components subscribe to its touch and drag events without referencing it.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/InputManager.h"

namespace game {

class InputProvider : public engine::DataAsset {
 public:
  engine::Ref<InputManager> _managerTemplate;  // content: the template the manager is copied from
  engine::Ref<InputManager> _cachedInputManager;

  // The manager, found in the loaded scenes or created (kept across loads) on first use; nullptr
  // only when there is no running game.
  InputManager* inputManager();

  // Adds a handler to the manager's touch (true down, false up) or drag (direction, strength) event;
  // disconnecting the returned connection removes it.
  engine::Connection OnTouch(std::function<void(bool)> handler);
  engine::Connection OnDrag(std::function<void(engine::Vec3, float)> handler);

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
