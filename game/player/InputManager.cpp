#include "game/player/InputManager.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace game {

// The radii scale with the shorter side so that the joystick feels the same in portrait and in
// landscape.
void InputManager::Awake() {
  const float shorter = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
  _maxDragRadius = _dragMax * shorter;
  _minDragRadius = _dragMin * shorter;
}

void InputManager::Update() {
  const engine::Input* input = engine::Input::Current();
  if (input == nullptr) return;
  const engine::PointerState& pointer = input->pointer();
  const engine::Vec3 position{pointer.position.x, pointer.position.y, 0.f};

  // A press that the interface took is not the joystick's, and neither is its release.
  if (pointer.down && !pointer.overControl) {
    _isTouching = true;
    OnTouchEvent.Invoke(true);
    CenterPos = position;
    HandlePos = position;
  }
  if (!_isTouching) return;

  if (pointer.held) {
    HandlePos = position;
    engine::Vec3 v = HandlePos - CenterPos;
    float d = glm::length(v);
    if (d > _maxDragRadius) {
      v = d > 0.f ? v * (_maxDragRadius / d) : v;
      d = _maxDragRadius;
    }
    IsDragging = IsDragging || d >= _minDragRadius;
    if (IsDragging) {
      if (_freeMove) {
        const float fraction = std::min(1.f, _handleFollowSpeed * runtime().time().deltaTime());
        CenterPos += (HandlePos - v - CenterPos) * fraction;
      }
      // Screen right is world +x and screen up is world +z; a finger back on the centre keeps
      // the direction it had.
      if (v.x != 0.f || v.y != 0.f) _worldDirection = glm::normalize(engine::Vec3(v.x, 0.f, v.y));
      if (!OnDragEvent.Empty()) {
        // A zero maximum radius (no content values) cannot scale anything: full strength.
        const float strength = _distanceSensitive && _maxDragRadius > 0.f ? d / _maxDragRadius : 1.f;
        OnDragEvent.Invoke(_worldDirection, strength);
      }
    }
  }

  if (pointer.up) {
    IsDragging = false;
    _isTouching = false;
    OnTouchEvent.Invoke(false);
  }
}

void InputManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InputManager>("InputManager")
      .Fields("_dragMin", &InputManager::_dragMin, "_dragMax", &InputManager::_dragMax, "_freeMove",
              &InputManager::_freeMove, "_distanceSensitive", &InputManager::_distanceSensitive, "_handleFollowSpeed",
              &InputManager::_handleFollowSpeed);
}

}  // namespace game
