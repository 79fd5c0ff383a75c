/*
 * Works out where interface rectangles lie on the screen. SpaceOf climbs to the root canvas, or to
 * the bare screen, and on the way back ChildSpace places each rectangle in its parent's space,
 * multiplying the matrices. The queries on RectTransform build on that result and keep nothing, so
 * each call repeats the climb. The setters go the other way, solving the same placement for
 * anchoredPosition or sizeDelta.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace ui_detail {

// The third component of 1 lets the matrix's translation take effect.
Vec2 Apply(const Mat3& m, Vec2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.f);
  return {r.x, r.y};
}

namespace {
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

Mat3 Translation(Vec2 t) {
  Mat3 m(1.f);
  m[2] = glm::vec3(t, 1.f);
  return m;
}

// Centred on the screen, half its size to each side, at scale units per pixel.
RectSpace ScreenSpace(float scale) {
  // At 1080 pixels wide and scale 2 the rectangle runs from -270 to 270; doubling and adding 540
  // brings it back to 0..1080.
  const Vec2 screen = ScreenSize();
  Mat3 m = Translation(screen * 0.5f);
  m[0][0] = scale;
  m[1][1] = scale;
  const Vec2 half = screen * (0.5f / scale);
  return {m, Rect{-half, half}};
}

// The rotation and scale of the object's own transform, seen from the front: the interface is flat,
// so a tilt about x or y shows as a squash, the way an orthographic view would draw it.
Mat3 RotationScale(const Transform& t) {
  const Quat q = t.localRotation();
  const Vec3 s = t.localScale();
  // Each axis is scaled, rotated, then stripped of its z. A turn of 60 degrees about y thus halves
  // the width.
  const Vec3 x = q * Vec3(s.x, 0.f, 0.f);
  const Vec3 y = q * Vec3(0.f, s.y, 0.f);
  Mat3 m(1.f);
  m[0] = glm::vec3(x.x, x.y, 0.f);
  m[1] = glm::vec3(y.x, y.y, 0.f);
  return m;
}

}  // namespace

RectSpace CanvasSpace(const Canvas& canvas) { return ScreenSpace(canvas.scaleFactor()); }

RectSpace ChildSpace(const RectSpace& parent, const RectTransform& child) {
  const Vec2 parentSize = parent.rect.size();
  // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave sizeDelta
  // alone as the size.
  const Vec2 size = (child.anchorMax - child.anchorMin) * parentSize + child.sizeDelta;
  const Vec2 reference = parent.rect.min + parentSize * glm::mix(child.anchorMin, child.anchorMax, child.pivot);
  const Vec2 pivotPosition = reference + child.anchoredPosition;
  // Rotation and scale apply first, while the pivot is the origin, so the element turns about its
  // pivot; the reverse order would swing it about the parent's origin.
  const Mat3 local = Translation(pivotPosition) * RotationScale(child.transform());
  return {parent.toScreen * local, Rect{-size * child.pivot, size * (Vec2(1.f) - child.pivot)}};
}

Canvas* RootCanvasAbove(const Object& object) {
  Canvas* root = nullptr;
  // Climbs to the very top without stopping at the first canvas, each higher one replacing the
  // last found.
  for (const Object* o = &object; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

// Only the topmost canvas is a root: a canvas inside another is laid out like any element.
const Canvas* RootCanvasOn(const Object& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && (!object.parent() || !RootCanvasAbove(*object.parent())) ? canvas : nullptr;
}

RectSpace SpaceOf(const Object& object) {
  // Ends the climb at a root canvas, whose own RectTransform, if it has one, is ignored.
  if (const Canvas* canvas = RootCanvasOn(object)) return CanvasSpace(*canvas);
  const RectSpace parent = object.parent() ? SpaceOf(*object.parent()) : ScreenSpace(1.f);
  const RectTransform* rt = object.GetComponent<RectTransform>();
  return rt ? ChildSpace(parent, *rt) : parent;
}

}  // namespace ui_detail

using ui_detail::Apply;

RectSpace RectTransform::space() const { return ui_detail::SpaceOf(object()); }

RectSpace RectTransform::parentSpace() const {
  // A root canvas is the screen itself; nothing places it.
  if (const Canvas* canvas = ui_detail::RootCanvasOn(object())) return ui_detail::CanvasSpace(*canvas);
  return object().parent() ? ui_detail::SpaceOf(*object().parent()) : ui_detail::ScreenSpace(1.f);
}

Rect RectTransform::rect() const { return space().rect; }

// The pivot is the origin of the rectangle's own space.
Vec2 RectTransform::screenPosition() const { return Apply(space().toScreen, Vec2(0.f)); }

void RectTransform::SetScreenPosition(Vec2 screen) {
  const RectSpace parent = parentSpace();
  // A parent squashed to nothing has no inverse; the element then stays where it was.
  if (std::abs(glm::determinant(parent.toScreen)) < 1e-12f) return;
  const Vec2 local = Apply(glm::inverse(parent.toScreen), screen);
  // Must match the reference in ChildSpace, or the pivot would miss the requested point.
  const Vec2 reference = parent.rect.min + parent.rect.size() * glm::mix(anchorMin, anchorMax, pivot);
  anchoredPosition = local - reference;
}

Rect RectTransform::screenRect() const {
  const RectSpace s = space();
  const Vec2 corners[4] = {s.rect.min, {s.rect.max.x, s.rect.min.y}, s.rect.max, {s.rect.min.x, s.rect.max.y}};
  // Starts from a real corner, not from zero, which would stretch the bounds to the screen's
  // origin.
  Rect bounds{Apply(s.toScreen, corners[0]), Apply(s.toScreen, corners[0])};
  for (const Vec2& c : corners) {
    const Vec2 p = Apply(s.toScreen, c);
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen) const {
  const Mat3 m = space().toScreen;
  if (std::abs(glm::determinant(m)) < 1e-12f) return std::nullopt;
  return Apply(glm::inverse(m), screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const RectSpace s = space();
  if (std::abs(glm::determinant(s.toScreen)) < 1e-12f) return false;
  // Tested in the rectangle's own space, so a rotated element is hit only inside its true shape,
  // not across its screenRect.
  return s.rect.Contains(Apply(glm::inverse(s.toScreen), screen));
}

Canvas* RectTransform::rootCanvas() const { return ui_detail::RootCanvasAbove(object()); }

void RectTransform::Stretch() {
  anchorMin = Vec2(0.f);
  anchorMax = Vec2(1.f);
  anchoredPosition = Vec2(0.f);
  sizeDelta = Vec2(0.f);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float parentSize = parentSpace().rect.size()[i];
  // With anchors 0 to 1, a parent 300 long and a wanted size of 200, sizeDelta becomes -100. A
  // later change of the parent's size changes the result again unless the anchors coincide on this
  // axis.
  sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize;
}

void RectTransform::RegisterClass(ClassRegistry& registry) {
  registry.Register<RectTransform>("RectTransform")
      .Fields("anchorMin", &RectTransform::anchorMin, "anchorMax", &RectTransform::anchorMax, "pivot",
              &RectTransform::pivot, "anchoredPosition", &RectTransform::anchoredPosition, "sizeDelta",
              &RectTransform::sizeDelta)
      .Operation("Stretch", &RectTransform::Stretch);
}

}  // namespace engine
