#pragma once
// Puffs of dust at the feet, played by events of the walk animations.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FootStepManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> footPs;  // one per foot

  // Plays footPs[footIndex] with its children; an index without a system does nothing.
  void FootReach(int footIndex);

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
