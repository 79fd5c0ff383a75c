#pragma once
// Lays stacked objects out: where cell i of a stack goes.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A cell's world pose.
struct StackCell {
  engine::Vec3 position{0.f};
  engine::Quat rotation{engine::kIdentity};
  engine::Vec3 scale{1.f};
};

class StackLayout : public engine::Component {
 public:
  virtual StackCell IndexToWorldPosition(int cellIndex) const = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
