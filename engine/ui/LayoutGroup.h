#pragma once
// Lines up the active child rectangles of its object in a row or a column: padding inside the
// edges, spacing between children, the row aligned inside the rectangle by childAlignment. Driven
// children are anchored at the group's top left; their sizes are kept unless the group controls
// them (then the cross axis fills the padded rectangle and the main axis is shared out equally).
// Canvases lay out every enabled group under an enabled root canvas before hit tests and before
// drawing, parents first, each only when something it depends on has changed since it last did;
// ForceRebuild() does it at once, for code that reads the children's places in the same frame.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Object;
class RectTransform;
struct RectSpace;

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
  // Places the children in the group's space (its object's) unless nothing that decides their
  // places has changed since the group last placed them. Returns whether it placed them.
  bool RebuildIfChanged(const RectSpace& space);

  // The groups enabled now, in enable order: the canvases lay these out instead of walking every
  // object of the interface to find the few that carry a group.
  static const std::vector<HorizontalOrVerticalLayoutGroup*>& enabledGroups();

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What a child looked like right after the group placed it.
  struct PlacedChild {
    const Object* object = nullptr;
    const RectTransform* rect = nullptr;
    bool active = false;
    Vec2 anchorMin{0.f}, anchorMax{0.f}, pivot{0.f}, anchoredPosition{0.f}, sizeDelta{0.f};
  };
  // Everything a placing reads: the group's rectangle and fields, and its children as placed.
  struct Placed {
    bool valid = false;
    Rect area;
    RectOffset padding;
    float spacing = 0.f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false, childControlHeight = false, reverseArrangement = false;
    std::vector<PlacedChild> children;
  };
  void Rebuild(const RectSpace& space);
  bool Unchanged(const Rect& area) const;
  void Remember(const Rect& area);

  bool vertical_;
  Placed placed_;
  std::vector<RectTransform*> placing_;  // reused by each placing
  std::vector<Vec2> sizes_;
};

}  // namespace engine
