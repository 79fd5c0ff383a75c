#include "game/framework/ScriptableTransform.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

// Without a registered object the offset is not applied either: readers get the origin, which is
// what they see before the player exists.
engine::Vec3 ScriptableTransform::position() const {
  const engine::Object* object = transform.get();
  return object ? object->transform().position() + offset : engine::Vec3(0.f);
}

void ScriptableTransform::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptableTransform>("ScriptableTransform")
      .Base<AutoUnloadAsset>()
      .Fields("transform", &ScriptableTransform::transform, "offset", &ScriptableTransform::offset);
}

}  // namespace game
