/*
 * Points the target asset at this component's object on Awake and empties it on OnDestroy; without
 * a target both do nothing.
 */
#include "game/framework/ScriptTransformSet.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void ScriptTransformSet::Awake() {
  if (target) target->transform.Reset(&object());
}

void ScriptTransformSet::OnDestroy() {
  // From here on, position() on the asset gives (0, 0, 0), without its offset.
  if (target) target->transform.Reset();
}

void ScriptTransformSet::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptTransformSet>("ScriptTransformSet").Field("target", &ScriptTransformSet::target);
}

}  // namespace game
