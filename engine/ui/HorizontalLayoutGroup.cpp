#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

void HorizontalLayoutGroup::RegisterClass(ClassRegistry& registry) {
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
