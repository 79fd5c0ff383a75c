#pragma once
// Shows an interface image at its object's place in the world, drawn over the world each frame: its
// picture, or its fill as a bar when it has a fill method. Sizes in world units, scaled with the
// object, so clips that scale the object grow and shrink the picture.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class WorldImage : public engine::Component {
 public:
  engine::Ref<engine::Image> image;  // found on the same object when left empty
  engine::Vec2 size{0.6f, 0.6f};     // width and height, world units

 protected:
  void Awake() override;
  void LateUpdate() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
