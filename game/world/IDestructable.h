#pragma once
// What a tool can hit: its tool kind and one hit of a tool's damage.

#include "game/items/DestrcutionType.h"

namespace game {

class IDestructable {
 public:
  virtual ~IDestructable() = default;

  // The tool kind needed to hit it.
  virtual DestrcutionType type() const = 0;
  // One tool hit of damage points; true when this hit used it up (it takes no more hits until it
  // comes back).
  virtual bool Hit(int damage) = 0;
};

}  // namespace game
