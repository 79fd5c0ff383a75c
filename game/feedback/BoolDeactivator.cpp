#include "game/feedback/BoolDeactivator.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace game {

// The handler is held for the component's whole life, not just while it is enabled: the object it
// switches off must still hear the value that switches it on again.
void BoolDeactivator::Awake() {
  if (targetEvent) listening_ = targetEvent->ValueChangeEvent.Add([this](bool value) { Activate(value); });
  object().SetActive(defaultActive);
}

void BoolDeactivator::OnDestroy() { listening_.Disconnect(); }

void BoolDeactivator::Activate(bool active) { object().SetActive(reverse ? !active : active); }

void BoolDeactivator::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<BoolDeactivator>("BoolDeactivator")
      .Fields("targetEvent", &BoolDeactivator::targetEvent, "reverse", &BoolDeactivator::reverse, "defaultActive",
              &BoolDeactivator::defaultActive)
      .Operation("Activate", &BoolDeactivator::Activate);
}

}  // namespace game
