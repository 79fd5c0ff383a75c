#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

void CanvasGroup::RegisterClass(ClassRegistry& registry) {
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
