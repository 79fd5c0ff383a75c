#pragma once
// A layout group that stacks its children from top to bottom.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
