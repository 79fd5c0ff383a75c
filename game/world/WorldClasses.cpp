/*
 * Describes two component classes to the class registry by tying name strings to member pointers.
 * The strings are separate from the C++ names, so renaming a member here does not change the name
 * it is registered under.
 */
#include "game/world/WorldClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/framework/ParticlePool.h"
#include "game/items/PickupItem.h"
#include "game/world/Minable.h"
#include "game/world/WorldImage.h"

namespace game {

// A minable's collider, animation, health and thresholds are run-time state, taken when it is created.
void RegisterWorldClasses(engine::ClassRegistry& r) {
  // Respawn is entered as an operation, not a field, because it is a method to be called and holds
  // no value.
  r.Register<Minable>("Minable")
      .Base<engine::Component>()
      .Field("MaxHealth", &Minable::MaxHealth)
      .Field("DropCount", &Minable::DropCount)
      .Field("dropRadius", &Minable::dropRadius)
      .Field("respawnDuration", &Minable::respawnDuration)
      .Field("toolType", &Minable::toolType)
      .Field("graphicLevels", &Minable::graphicLevels)
      .Field("leftOver", &Minable::leftOver)
      .Field("combined", &Minable::combined)
      .Field("targetDrop", &Minable::targetDrop)
      .Field("break_ps", &Minable::break_ps)
      .Field("breakPs_offset", &Minable::breakPs_offset)
      .Field("Break_sfx", &Minable::Break_sfx)
      .Field("timer_anim", &Minable::timer_anim)
      .Field("image_fill", &Minable::image_fill)
      .Field("popup", &Minable::popup)
      .Operation("Respawn", &Minable::Respawn);
  // The image may be left unset: WorldImage::Awake then takes the one on its own object.
  r.Register<WorldImage>("WorldImage")
      .Base<engine::Component>()
      .Field("image", &WorldImage::image)
      .Field("size", &WorldImage::size);
}

}  // namespace game
