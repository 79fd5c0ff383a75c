/*
 * Reads the target's position afresh every frame, so a moving or replaced target is followed
 * without any notification.
 */
#include "game/camera/LookAtTransform.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Transform.h"

namespace game {

void LookAtTransform::Update() {
  // An empty target leaves the rotation as it was.
  if (const ScriptableTransform* t = target.get()) transform().LookAt(t->position(), engine::kUp);
}

void LookAtTransform::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<LookAtTransform>("LookAtTransform").Field("target", &LookAtTransform::target);
}

}  // namespace game
