#pragma once
// Relays the cast animation's event to whatever the scene wires to it (the spell caster).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/WiredEvent.h"
#include "engine/core/Component.h"

namespace game {

class CharAnimCallback : public engine::Component {
 public:
  engine::WiredEvent<> CastCallBack;

  // Called by an event of the cast animation.
  void Cast() { CastCallBack.Invoke(); }

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
