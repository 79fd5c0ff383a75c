#pragma once
// The rectangle of an interface element, placed relative to its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta (canvas units, +y up). The object's transform adds
// its local rotation and scale; its local position is not used. The rectangle of a root canvas is
// the whole screen; an object without a RectTransform under a canvas takes its parent's rectangle.
//
// Everything here is computed from the fields on demand, so it works in headless runs.

#include <glm/mat3x3.hpp>
#include <optional>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Object;

using Mat3 = glm::mat3;

// A rectangle's own space: how its points (relative to its pivot, canvas units) reach the screen.
struct RectSpace {
  Mat3 toScreen{1.f};  // own space → screen pixels
  Rect rect;           // the rectangle in own space
};

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f};        // fraction of the parent's rectangle, from its bottom left
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};            // fraction of this rectangle about which it is placed, rotated and scaled
  Vec2 anchoredPosition{0.f};  // canvas units: the pivot's offset from the anchors' point
  Vec2 sizeDelta{100.f};       // canvas units: the size beyond the anchors' span

  // The rectangle relative to the pivot, canvas units.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // This rectangle's space and its parent's (the screen, at one unit a pixel, outside a canvas).
  RectSpace space() const;
  RectSpace parentSpace() const;

  // The pivot on the screen, pixels.
  Vec2 screenPosition() const;
  // Moves the pivot to a screen point (pixels) by changing anchoredPosition.
  void SetScreenPosition(Vec2 screen);
  // The bounds of the rectangle on the screen, pixels (of its four corners, when rotated).
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in this rectangle's space (relative to the pivot); empty when the rectangle is
  // squashed to nothing (a zero scale).
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen) const;

  // The canvas this element belongs to (the root one), or nullptr.
  Canvas* rootCanvas() const;

  // Makes the rectangle fill its parent: anchors at the corners, no offsets.
  void Stretch();
  // Sets the size along one axis, keeping the anchors (sizeDelta changes).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  static void RegisterClass(ClassRegistry& registry);
};

namespace ui_detail {
// The space of an object: a root canvas's screen, a RectTransform placed in its parent's space, or,
// for an object with neither, its parent's space.
RectSpace SpaceOf(const Object& object);
RectSpace ChildSpace(const RectSpace& parent, const RectTransform& child);
// A root canvas's space: the whole screen at the canvas's scale, centred.
RectSpace CanvasSpace(const Canvas& canvas);
// The canvas on this object when it is a root canvas (no canvas above it), else nullptr.
const Canvas* RootCanvasOn(const Object& object);
// The canvas of the topmost object, this one or above it, that carries one; nullptr when none does.
Canvas* RootCanvasAbove(const Object& object);
Vec2 Apply(const Mat3& m, Vec2 p);
}  // namespace ui_detail

}  // namespace engine
