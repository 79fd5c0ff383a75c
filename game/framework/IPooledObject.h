#pragma once
// What every pooled object offers: making its pool before the first use.

namespace game {

class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  // Creates the pool of this template now rather than at its first use.
  virtual void PreLoad() = 0;
};

}  // namespace game
