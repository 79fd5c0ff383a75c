/*
 * Registers the group's fields by name; CanvasSystem reads their values while walking the
 * hierarchy and combines them downwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

void CanvasGroup::RegisterClass(ClassRegistry& registry) {
  registry.Register<CanvasGroup>("CanvasGroup")
      .Fields("alpha", &CanvasGroup::alpha, "interactable", &CanvasGroup::interactable, "blocksRaycasts",
              &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
