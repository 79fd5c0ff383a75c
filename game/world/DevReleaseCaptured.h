#pragma once
// Developer shortcut: the key G releases every captured item of the scene that is still locked, as
// if its guard had fallen.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"

namespace game {

class DevReleaseCaptured : public engine::Component {
 public:
  // Activates every active captured item that is still captured.
  void ReleaseAll();

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
