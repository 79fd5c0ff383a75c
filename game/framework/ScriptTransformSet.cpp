#include "game/framework/ScriptTransformSet.h"

namespace game {

void ScriptTransformSet::Awake() {
  if (target) target->transform.Reset(&object());
}

void ScriptTransformSet::OnDestroy() {
  if (target) target->transform.Reset();
}

}  // namespace game
