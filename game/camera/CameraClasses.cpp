/*
 * Describes four camera components to the class registry, one chain per class: its base, then
 * fields bound by member pointer, then named operations where it has them.
 */
#include "game/camera/CameraClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/camera/LookAtTransform.h"
#include "game/camera/ProximityScaler.h"

namespace game {

// The rig's look point and the focus callbacks are code, set at run time; only the tunable and
// observable values are fields.
void RegisterCameraClasses(engine::ClassRegistry& registry) {
  // SetZoomAmount is overloaded, so the cast selects the one-argument version, which schedules no
  // reset of its own; a bare member pointer would be ambiguous.
  registry.Register<CameraController>("CameraController")
      .Base<engine::Component>()
      .Field("FollowSpeed", &CameraController::FollowSpeed)
      .Field("StartOffset", &CameraController::StartOffset)
      .Field("ZoomAmount", &CameraController::ZoomAmount)
      .Field("CamFaceDirection", &CameraController::CamFaceDirection)
      .Operation("SetZoomAmount", static_cast<void (CameraController::*)(float)>(&CameraController::SetZoomAmount))
      .Operation("ResetZoom", &CameraController::ResetZoom);
  // DisableTempFocus is static and works on the live Instance, so the lambda ignores the manager
  // it receives.
  registry.Register<CameraFocusManager>("CameraFocusManager")
      .Base<engine::Component>()
      .Field("StartfollowSpeed", &CameraFocusManager::StartfollowSpeed)
      .Field("CanFocus", &CameraFocusManager::CanFocus)
      .Field("AfterPanelDelay", &CameraFocusManager::AfterPanelDelay)
      .Operation("DisableTempFocus", [](CameraFocusManager&) { CameraFocusManager::DisableTempFocus(); });
  registry.Register<LookAtTransform>("LookAtTransform")
      .Base<engine::Component>()
      .Field("target", &LookAtTransform::target);
  // BoxSize holds full widths, with its y measured along world z. IsInside doubles the distance
  // from the centre, so a BoxSize.x of 4 admits points less than 2 units away along x.
  registry.Register<ProximityScaler>("ProximityScaler")
      .Base<engine::Component>()
      .Field("CenterPoint", &ProximityScaler::CenterPoint)
      .Field("playerRef", &ProximityScaler::playerRef)
      .Field("BoxSize", &ProximityScaler::BoxSize)
      .Field("Offset", &ProximityScaler::Offset)
      .Field("SizeIncreaseAmount", &ProximityScaler::SizeIncreaseAmount)
      .Field("LerpPower", &ProximityScaler::LerpPower)
      .Operation("ResetSize", &ProximityScaler::ResetSize);
}

}  // namespace game
