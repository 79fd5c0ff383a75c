#include "game/items/PickupItem_Item.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/items/Container.h"

namespace game {

// A taken pickup also drops its time limit: it belongs to the carrier's pull now, and a removal
// firing mid-pull would hand the copy back to its pool while the pull still moves it.
void PickupItem_Item::Collect(Container& catcher) {
  if (catcher.PickItem(*this)) {
    ActivateCollider(false);
    CancelTimeLimit();
    if (collect_sfx) collect_sfx->PlayClip();
    StopSequence(CurrentDrop);
    return;
  }
  if (!CurrentDrop && !currentBounce) currentBounce = StartSequence(Bounce());
}

engine::Sequence PickupItem_Item::Bounce() {
  const float length = bounceCurve.length();
  engine::Object* shown = graphic.get();
  const engine::Vec3 rest = shown ? shown->transform().position() : transform().position();
  float elapsed = 0.f;
  while (elapsed < length) {
    elapsed = std::min(elapsed + runtime().time().deltaTime(), length);
    if (graphic) graphic->transform().SetPosition({rest.x, bounceCurve.Evaluate(elapsed), rest.z});
    co_await engine::EndOfFrame{};
  }
  currentBounce = {};
}

void PickupItem_Item::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PickupItem_Item>("PickupItem_Item")
      .Base<PickupItem>()
      .Fields("type", &PickupItem_Item::type, "collect_sfx", &PickupItem_Item::collect_sfx, "bounceCurve",
              &PickupItem_Item::bounceCurve);
}

}  // namespace game
