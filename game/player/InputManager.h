#pragma once
// The floating joystick: a finger going down outside interface controls becomes the centre; dragging
// away gives a ground-plane direction and a strength (0..1). Positions are screen pixels, z = 0.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game {

class InputManager : public engine::Component {
 public:
  float _dragMin = 0.02f;   // dead-zone radius, fraction of the shorter screen side
  float _dragMax = 0.1f;    // maximum drag radius, fraction of the shorter screen side
  bool _freeMove = false;   // the centre follows a finger beyond the maximum radius
  bool _distanceSensitive = true;  // strength grows with the drag distance; else always 1
  float _handleFollowSpeed = 10.f;  // per second: how fast the centre follows in free-move mode

  engine::OwnedEvent<InputManager, bool> OnTouchEvent;                // true on touch down, false on release
  engine::OwnedEvent<InputManager, engine::Vec3, float> OnDragEvent;  // unit direction on the ground (y = 0), strength

  engine::Vec3 CenterPos{0.f};  // pixels
  engine::Vec3 HandlePos{0.f};  // pixels
  bool IsDragging = false;

  float _maxDragRadius = 0.f;  // pixels, computed on creation
  float _minDragRadius = 0.f;  // pixels, computed on creation
  engine::Vec3 _worldDirection{0.f, 0.f, 1.f};  // the last non-zero drag direction
  bool _isTouching = false;

  // Reports a touch or a drag as the pointer would: for what steers the joystick without one.
  void ReportTouch(bool down) { OnTouchEvent.Invoke(down); }
  void ReportDrag(engine::Vec3 direction, float strength) { OnDragEvent.Invoke(direction, strength); }

 protected:
  void Awake() override;
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
