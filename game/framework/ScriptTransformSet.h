#pragma once
// Publishes its object through a ScriptableTransform from creation until destruction.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "game/framework/ScriptableTransform.h"

namespace game {

class ScriptTransformSet : public engine::Component {
 public:
  engine::Ref<ScriptableTransform> target;

 protected:
  void Awake() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
