/*
 * Passes the four camera component types to the registry in a single call, so a further camera
 * class joins by extending that type list.
 */
#include "game/camera/CameraClassList.h"

#include "engine/assets/ClassRegistry.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/camera/LookAtTransform.h"
#include "game/camera/ProximityScaler.h"

namespace game {

void RegisterCameraClasses(engine::ClassRegistry& registry) {
  engine::RegisterClasses<CameraController, CameraFocusManager, LookAtTransform, ProximityScaler>(registry);
}

}  // namespace game
