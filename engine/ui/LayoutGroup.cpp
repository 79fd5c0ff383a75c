#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Children are placed in the group's own space, by their top left corners, then given anchors at
// the group's top left so that the places hold whatever their pivots are.
void HorizontalOrVerticalLayoutGroup::ForceRebuild() {
  const Rect area = ui_detail::SpaceOf(object()).rect;
  std::vector<RectTransform*> children;
  for (Object* child : object().children())
    if (child->activeSelf())
      if (RectTransform* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vec2 inner{area.width() - static_cast<float>(padding.left + padding.right),
                   area.height() - static_cast<float>(padding.top + padding.bottom)};
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;

  std::vector<Vec2> sizes;
  sizes.reserve(children.size());
  float total = gaps;
  for (RectTransform* child : children) {
    Vec2 size = child->rect().size();
    if (controlMain) size[main] = std::max(0.f, (inner[main] - gaps) / static_cast<float>(children.size()));
    if (controlCross) size[cross] = std::max(0.f, inner[cross]);
    total += size[main];
    sizes.push_back(size);
  }

  const float ax = AnchorX(childAlignment);         // 0 left, 1 right
  const float down = 1.f - AnchorY(childAlignment);  // 0 upper, 1 lower
  const Vec2 topLeft{area.min.x, area.max.y};
  // Distances from the area's left and top edges.
  float along = vertical_ ? static_cast<float>(padding.top) + (inner.y - total) * down
                          : static_cast<float>(padding.left) + (inner.x - total) * ax;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vec2 size = sizes[i];
    float left, top;
    if (vertical_) {
      top = along;
      left = static_cast<float>(padding.left) + (inner.x - size.x) * ax;
    } else {
      left = along;
      top = static_cast<float>(padding.top) + (inner.y - size.y) * down;
    }
    along += size[main] + spacing;
    child.anchorMin = Vec2(0.f, 1.f);
    child.anchorMax = Vec2(0.f, 1.f);
    child.sizeDelta = size;
    const Vec2 pivotPoint{topLeft.x + left + size.x * child.pivot.x, topLeft.y - top - size.y * (1.f - child.pivot.y)};
    child.anchoredPosition = pivotPoint - topLeft;
  }
}

void RectOffset::RegisterClass(ClassRegistry& registry) {
  registry.Register<RectOffset>("RectOffset")
      .Fields("left", &RectOffset::left, "right", &RectOffset::right, "top", &RectOffset::top, "bottom",
              &RectOffset::bottom);
}

void HorizontalOrVerticalLayoutGroup::RegisterClass(ClassRegistry& registry) {
  using Group = HorizontalOrVerticalLayoutGroup;
  registry.Register<Group>("HorizontalOrVerticalLayoutGroup")
      .Fields("padding", &Group::padding, "spacing", &Group::spacing, "childAlignment", &Group::childAlignment,
              "childControlWidth", &Group::childControlWidth, "childControlHeight", &Group::childControlHeight,
              "reverseArrangement", &Group::reverseArrangement)
      .Operation("ForceRebuild", &Group::ForceRebuild);
}

}  // namespace engine
