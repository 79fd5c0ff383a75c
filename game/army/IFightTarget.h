#pragma once
// Anything that can be fought: a soldier or the player's character. FightTargetRef holds one
// without keeping it: it reads as empty once the target's component is destroyed.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/DamageType.h"

namespace game {

class IFightTarget {
 public:
  virtual ~IFightTarget() = default;

  // World position.
  virtual engine::Vec3 position() const = 0;
  virtual void TakeDamage(int damage, DamageType attType) = 0;
  // Adds a handler of the target's death, called with the target that died; the connection removes it.
  virtual engine::Connection AddDeathHandler(std::function<void(IFightTarget&)> handler) = 0;
  virtual bool IsAlive() const = 0;
};

// A weak reference to a fight target that is also trackable (a component).
class FightTargetRef {
 public:
  FightTargetRef() = default;
  FightTargetRef(IFightTarget* target) { Reset(target); }

  void Reset(IFightTarget* target = nullptr) {
    const auto* trackable = dynamic_cast<const engine::Trackable*>(target);
    target_ = trackable ? target : nullptr;
    if (trackable) token_ = trackable->lifeToken();
    else token_.reset();
  }
  IFightTarget* get() const { return token_ && token_->alive ? target_ : nullptr; }
  IFightTarget* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  IFightTarget* target_ = nullptr;
  engine::LifeHandle token_;
};

}  // namespace game
