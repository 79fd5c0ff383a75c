#pragma once
// Fades and switches off a whole branch of an interface: alpha multiplies down the hierarchy, a
// non-interactable group's buttons do not click, and a group that does not block raycasts lets
// presses through to what lies below (and to the world).

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
