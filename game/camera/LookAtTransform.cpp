#include "game/camera/LookAtTransform.h"

#include "engine/core/Transform.h"

namespace game {

void LookAtTransform::Update() {
  if (const ScriptableTransform* t = target.get()) transform().LookAt(t->position(), engine::kUp);
}

}  // namespace game
