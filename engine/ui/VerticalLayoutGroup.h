#pragma once
// A layout group that stacks its children from top to bottom.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void RegisterClass(ClassRegistry& registry);
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
