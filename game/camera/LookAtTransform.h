#pragma once
// Turns its object every frame to face a published position, keeping world up as up.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableTransform.h"

namespace game {

class LookAtTransform : public engine::Component {
 public:
  // The position to face.
  engine::Ref<ScriptableTransform> target;

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
