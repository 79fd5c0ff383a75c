/*
 * Runs a pop-up with isActive as its switch: Activate fills the icons and opens it, Deactive only
 * schedules the close, and _deactive carries it out. Until that delayed call has run, a new
 * Activate is ignored.
 */
#include "game/world/PotNotif.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/items/ItemType.h"

namespace game {

void PotNotif::Activate(const std::vector<ItemType*>& types) {
  if (isActive) return;
  isActive = true;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    engine::Image* icon = icons[i].get();
    if (!icon) continue;
    // With 3 icons and 1 type, the last two icons are switched off.
    const bool shown = i < types.size() && types[i];
    icon->object().SetActive(shown);
    if (shown) icon->sprite = types[i]->Icon;
  }
  if (Anim) Anim->Play(kPopClip);
}

void PotNotif::Deactive() {
  if (!isActive) return;
  // Dropping the pending call restarts the delay: calls at 0 and 1.5 seconds close it at 3.5, not
  // at 2.
  CancelInvoke("_deactive");
  Invoke("_deactive", kCloseDelay, [this] { _deactive(); });
}

void PotNotif::_deactive() {
  isActive = false;
  if (Anim) Anim->Play(kCloseClip);
}

void PotNotif::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PotNotif>("PotNotif")
      .Fields("icons", &PotNotif::icons, "Anim", &PotNotif::Anim)
      .Operation("Deactive", &PotNotif::Deactive)
      .Operation("_deactive", &PotNotif::_deactive);
}

}  // namespace game
