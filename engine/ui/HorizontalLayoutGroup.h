#pragma once
// A layout group that lines its children up from left to right.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

  static void RegisterClass(ClassRegistry& registry);
};

}  // namespace engine
