/*
 * Places the children of a row or column and skips the work when nothing has changed.
 * RebuildIfChanged compares the group with the record of its last placing; on a difference,
 * Rebuild measures the active children, writes their anchors, sizes and positions, and ends by
 * taking a new record. ForceRebuild goes straight to the placing. Enabled groups also share one
 * static list, which enabling and disabling keep up to date.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool SameOffset(const RectOffset& a, const RectOffset& b) {
  return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

// A function-local static is built on first use, so the list exists whatever the order of static
// initialisation. It holds plain pointers and owns no group.
std::vector<HorizontalOrVerticalLayoutGroup*>& Enabled() {
  static std::vector<HorizontalOrVerticalLayoutGroup*> groups;
  return groups;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a group while looping over it
// invalidates the loop's iterators.
const std::vector<HorizontalOrVerticalLayoutGroup*>& HorizontalOrVerticalLayoutGroup::enabledGroups() {
  return Enabled();
}

void HorizontalOrVerticalLayoutGroup::OnEnable() { Enabled().push_back(this); }

// Keeps the order of the remaining groups, and does nothing when this one is not listed.
void HorizontalOrVerticalLayoutGroup::OnDisable() { std::erase(Enabled(), this); }

// Skips the comparison but still renews the record, so a following RebuildIfChanged with the same
// rectangle and fields returns false.
void HorizontalOrVerticalLayoutGroup::ForceRebuild() { Rebuild(ui_detail::SpaceOf(object())); }

bool HorizontalOrVerticalLayoutGroup::RebuildIfChanged(const RectSpace& space) {
  // Only the rectangle is compared, not toScreen: children are placed relative to the group, so
  // moving or rotating it on the screen leaves their values right.
  if (Unchanged(space.rect)) return false;
  Rebuild(space);
  return true;
}

// Placing is idempotent: placed children keep their sizes and places when placed again. So when
// the group, its rectangle and every child still read as they did right after the last placing,
// placing again would write the very same values, and it is skipped.
bool HorizontalOrVerticalLayoutGroup::Unchanged(const Rect& area) const {
  const Placed& p = placed_;
  // Exact float comparison is meant here, since the record holds copies of the same values. Until
  // the first placing, valid is false and forces one.
  if (!p.valid || !(p.area.min == area.min && p.area.max == area.max) || !SameOffset(p.padding, padding) ||
      p.spacing != spacing || p.childAlignment != childAlignment || p.childControlWidth != childControlWidth ||
      p.childControlHeight != childControlHeight || p.reverseArrangement != reverseArrangement)
    return false;
  const std::vector<Object*>& children = object().children();
  if (children.size() != p.children.size()) return false;
  // Compared by index, inactive children included, so reordering, swapping or activating a child
  // counts as a change.
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Object& child = *children[i];
    const PlacedChild& was = p.children[i];
    if (&child != was.object || child.activeSelf() != was.active) return false;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (rt != was.rect) return false;
    // Placing ignores these children, so edits to their fields must not trigger it.
    if (!rt || !was.active) continue;
    if (rt->anchorMin != was.anchorMin || rt->anchorMax != was.anchorMax || rt->pivot != was.pivot ||
        rt->anchoredPosition != was.anchoredPosition || rt->sizeDelta != was.sizeDelta)
      return false;
  }
  return true;
}

// Must run after the children are written: a record taken earlier would hold their old values and
// make the next check see a change.
void HorizontalOrVerticalLayoutGroup::Remember(const Rect& area) {
  Placed& p = placed_;
  p.valid = true;
  p.area = area;
  p.padding = padding;
  p.spacing = spacing;
  p.childAlignment = childAlignment;
  p.childControlWidth = childControlWidth;
  p.childControlHeight = childControlHeight;
  p.reverseArrangement = reverseArrangement;
  p.children.clear();
  for (const Object* child : object().children()) {
    PlacedChild c;
    c.object = child;
    c.active = child->activeSelf();
    c.rect = child->GetComponent<RectTransform>();
    if (c.rect) {
      c.anchorMin = c.rect->anchorMin;
      c.anchorMax = c.rect->anchorMax;
      c.pivot = c.rect->pivot;
      c.anchoredPosition = c.rect->anchoredPosition;
      c.sizeDelta = c.rect->sizeDelta;
    }
    p.children.push_back(c);
  }
}

// Children are placed in the group's own space, by their top left corners, then given anchors at
// the group's top left so that the places hold whatever their pivots are. A child's rectangle is
// its place in the group's space, worked out from that space once for all children.
void HorizontalOrVerticalLayoutGroup::Rebuild(const RectSpace& space) {
  const Rect area = space.rect;
  // A member reused as scratch space, so repeated placings keep its capacity.
  std::vector<RectTransform*>& children = placing_;
  children.clear();
  for (Object* child : object().children())
    if (child->activeSelf())
      if (RectTransform* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  // Leaves before the gap count, where size() - 1 would wrap round on an unsigned zero. The record
  // is still taken, so an empty group is not redone each time.
  if (children.empty()) {
    Remember(area);
    return;
  }
  // Turns round only the scratch list; the object's own child order, which the record follows,
  // stays as it is.
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  // Index into Vec2 of the axis the children are lined up along: 1 is y, 0 is x.
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vec2 inner{area.width() - static_cast<float>(padding.left + padding.right),
                   area.height() - static_cast<float>(padding.top + padding.bottom)};
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;

  std::vector<Vec2>& sizes = sizes_;
  sizes.clear();
  float total = gaps;
  for (RectTransform* child : children) {
    // A child is a root canvas only when no canvas lies above it; its size then comes from the
    // screen, not from its own fields.
    const Canvas* ownCanvas = ui_detail::RootCanvasOn(child->object());
    Vec2 size = ownCanvas ? ui_detail::CanvasSpace(*ownCanvas).rect.size()
                          : ui_detail::ChildSpace(space, *child).rect.size();
    // With an inner length of 320, three children and spacing 10, the gaps take 20 and each child
    // gets 100. Clamped at zero when padding and gaps exceed the room.
    if (controlMain) size[main] = std::max(0.f, (inner[main] - gaps) / static_cast<float>(children.size()));
    if (controlCross) size[cross] = std::max(0.f, inner[cross]);
    total += size[main];
    sizes.push_back(size);
  }

  // These fractions share out the free room: with 300 inside and a total of 200, a centred row
  // starts 50 past the padding. When the children overflow, the room is negative and a centred row
  // sticks out equally at both ends.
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
    // Equal anchors span nothing, so sizeDelta below is the whole size, whatever the group's own
    // size.
    child.anchorMin = Vec2(0.f, 1.f);
    child.anchorMax = Vec2(0.f, 1.f);
    child.sizeDelta = size;
    // Top is measured downwards while y grows upwards, hence the subtraction and 1 - pivot.y. A
    // 100 by 40 child with a centred pivot, at left 10 and top 5, gets anchoredPosition (60, -25).
    const Vec2 pivotPoint{topLeft.x + left + size.x * child.pivot.x, topLeft.y - top - size.y * (1.f - child.pivot.y)};
    child.anchoredPosition = pivotPoint - topLeft;
  }
  Remember(area);
}

void RectOffset::RegisterClass(ClassRegistry& registry) {
  registry.Register<RectOffset>("RectOffset")
      .Fields("left", &RectOffset::left, "right", &RectOffset::right, "top", &RectOffset::top, "bottom",
              &RectOffset::bottom);
}

void HorizontalOrVerticalLayoutGroup::RegisterClass(ClassRegistry& registry) {
  using Group = HorizontalOrVerticalLayoutGroup;
  // The direction is not among the fields: it is set by the derived class through the constructor.
  registry.Register<Group>("HorizontalOrVerticalLayoutGroup")
      .Fields("padding", &Group::padding, "spacing", &Group::spacing, "childAlignment", &Group::childAlignment,
              "childControlWidth", &Group::childControlWidth, "childControlHeight", &Group::childControlHeight,
              "reverseArrangement", &Group::reverseArrangement)
      .Operation("ForceRebuild", &Group::ForceRebuild);
}

}  // namespace engine
