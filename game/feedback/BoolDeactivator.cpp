#include "game/feedback/BoolDeactivator.h"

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

}  // namespace game
