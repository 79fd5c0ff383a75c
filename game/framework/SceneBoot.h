#pragma once
// The boot scene's one component: on its first frame it opens the loader scene (build index 1).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"

namespace game {

class SceneBoot : public engine::Component {
 public:
  int loaderScene = 1;

 protected:
  void Start() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
