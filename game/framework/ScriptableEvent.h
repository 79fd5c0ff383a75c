#pragma once
// A plain event asset that any component can raise and observe.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"

namespace game {

class ScriptableEvent : public engine::DataAsset {
 public:
  engine::OwnedEvent<ScriptableEvent> Event;

  // Calls the handlers in the order added.
  void Invoke() { Event.Invoke(); }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
