#pragma once
// One tile of an enemy territory's ground: shown or hidden as a whole, with the content standing on
// it (shown once the territory is won) and the outline shown while an enemy squad holds it.
// Unlocking plays its appear clip; where the tile's ground is walkable, the territory rebuilds the
// navigation mesh once the clip has brought it to rest.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

namespace game {

class GroundTile : public engine::Component {
 public:
  engine::Ref<engine::Object> content;  // may be none
  engine::Ref<engine::Object> outline;  // may be none
  engine::Ref<engine::Animation> anim;  // its default clip is the appear clip; may be none

  void SetActive(bool active);
  // Shows the tile and plays its appear clip.
  void Unlock();
  void ActivateContent(bool active);
  void ActivateOutline(bool active);
  // Seconds of the appear clip (0 without one).
  float AppearLength() const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
