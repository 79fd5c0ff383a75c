/*
 * Registers VerticalLayoutGroup by name with its base and no fields of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/ClassRegistry.h"

namespace engine {

void VerticalLayoutGroup::RegisterClass(ClassRegistry& registry) {
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
