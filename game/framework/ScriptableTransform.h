#pragma once
// An asset through which a scene object publishes where it is (world units).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/framework/AutoUnloadAsset.h"

namespace game {

class ScriptableTransform : public AutoUnloadAsset {
 public:
  // The publishing object; empty until one registers, and again once it is gone.
  engine::Ref<engine::Object> transform;
  engine::Vec3 offset{0.f};

  // The object's world position plus offset; (0, 0, 0) while nothing is registered.
  engine::Vec3 position() const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
