#pragma once
// The camera rig: keeps a fixed offset from a look point, glides after it with a damped follow and
// slides along its viewing axis to zoom.

#include <functional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class CameraController : public engine::Component {
 public:
  // The live rig, or empty.
  static inline engine::Ref<CameraController> Instance;

  // Smoothing time of the follow, seconds; larger is slower.
  float FollowSpeed = 0.15f;
  // The current look point (world units); empty until a target is set.
  std::function<engine::Vec3()> PosFunc;
  // Rig position minus look point, measured when a target is set with offset calculation.
  engine::Vec3 StartOffset{0.f};
  // Running velocity of the follow, world units per second.
  engine::Vec3 Velocity{0.f};
  // The camera in the rig's children, found at creation.
  engine::Ref<engine::Camera> MainCam;
  // 1 is the normal distance; below 1 closer to the look point, above 1 farther.
  float ZoomAmount = 1.f;
  // From the camera toward the look point: the negated local position of the rig at creation.
  engine::Vec3 CamFaceDirection{0.f};

  // Sets the look point; with CalculateOffset the rig's present offset from Pos() is kept from now on.
  void SetPositionFunc(std::function<engine::Vec3()> Pos, bool CalculateOffset = false);
  // Zooms until something resets it.
  void SetZoomAmount(float Amount);
  // Zooms for Duration seconds of game time, replacing the reset time of an earlier timed zoom.
  void SetZoomAmount(float Amount, float Duration);
  void ResetZoom();
  // Where the rig is heading (world units); its own position while it follows nothing.
  engine::Vec3 GoalPosition() const;
  // Squared horizontal distance (x and z, world units squared) between the rig and its goal.
  float distanceFromTarget() const;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
