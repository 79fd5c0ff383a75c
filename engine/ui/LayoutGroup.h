#pragma once
// Lines up the active child rectangles of its object in a row or a column: padding inside the
// edges, spacing between children, the row aligned inside the rectangle by childAlignment. Driven
// children are anchored at the group's top left; their sizes are kept unless the group controls
// them (then the cross axis fills the padded rectangle and the main axis is shared out equally).
// Canvases lay out every group before hit tests and before drawing, parents first; ForceRebuild()
// does it at once, for code that reads the children's places in the same frame.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Insets in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  static void RegisterClass(ClassRegistry& registry);
};

class HorizontalOrVerticalLayoutGroup : public Component {
 public:
  static void RegisterClass(ClassRegistry& registry);
  RectOffset padding;
  float spacing = 0.f;  // canvas units between neighbouring children
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  // Places the children now.
  void ForceRebuild();

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

}  // namespace engine
