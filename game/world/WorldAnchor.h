#pragma once
// Keeps an interface rectangle (on a screen canvas) over a point of the world, as the main camera
// sees it: a station's display stays above the station while the camera moves.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace game {

class WorldAnchor : public engine::Component {
 public:
  engine::Ref<engine::Object> target;  // the followed object
  engine::Vec3 offset{0.f};            // added to its position, world units

 protected:
  void LateUpdate() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
