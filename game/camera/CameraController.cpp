#include "game/camera/CameraController.h"

#include <utility>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {
constexpr const char* kResetZoom = "ResetZoom";
}  // namespace

// The rig sits under a parent at the look point's height and heading, so its own local position
// is the camera-to-look-point arm reversed; zoom slides the rig along that arm.
void CameraController::Awake() {
  Instance = this;
  ZoomAmount = 1.f;
  CamFaceDirection = -transform().localPosition();
  MainCam = object().GetComponentInChildren<engine::Camera>(true);
}

void CameraController::OnDestroy() {
  if (Instance.get() == this) Instance.Reset();
}

void CameraController::SetPositionFunc(std::function<engine::Vec3()> Pos, bool CalculateOffset) {
  PosFunc = std::move(Pos);
  if (CalculateOffset && PosFunc) StartOffset = transform().position() - PosFunc();
}

void CameraController::SetZoomAmount(float Amount) { ZoomAmount = Amount; }

// Only the newest timed zoom owns the reset: an older one's reset time is dropped with it.
void CameraController::SetZoomAmount(float Amount, float Duration) {
  ZoomAmount = Amount;
  CancelInvoke(kResetZoom);
  Invoke(kResetZoom, Duration, [this] { ResetZoom(); });
}

void CameraController::ResetZoom() { ZoomAmount = 1.f; }

engine::Vec3 CameraController::GoalPosition() const {
  if (!PosFunc) return transform().position();
  return PosFunc() + StartOffset + CamFaceDirection * (1.f - ZoomAmount);
}

float CameraController::distanceFromTarget() const {
  const engine::Vec3 d = GoalPosition() - transform().position();
  return d.x * d.x + d.z * d.z;
}

void CameraController::FixedUpdate() {
  if (!PosFunc) return;
  const float dt = runtime().time().deltaTime();
  transform().SetPosition(engine::SmoothDamp(transform().position(), GoalPosition(), Velocity, FollowSpeed, dt));
}

void CameraController::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CameraController>("CameraController")
      .Fields("FollowSpeed", &CameraController::FollowSpeed, "StartOffset", &CameraController::StartOffset,
              "ZoomAmount", &CameraController::ZoomAmount, "CamFaceDirection", &CameraController::CamFaceDirection)
      .Operation("SetZoomAmount", static_cast<void (CameraController::*)(float)>(&CameraController::SetZoomAmount))
      .Operation("ResetZoom", &CameraController::ResetZoom);
}

}  // namespace game
