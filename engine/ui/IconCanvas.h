#pragma once
// Drawing helpers for the generated sprites. Pictures draw in a unit square (0..1, y down) centred
// in their box; shapes that stretch use the box's own unit coordinates (the Box* helpers). Colours
// are multiplied by the tint. Angles in degrees, clockwise on the screen from +x.

#include <initializer_list>

#include <imgui.h>

#include "engine/core/Math.h"

namespace engine {

class IconCanvas {
 public:
  IconCanvas(ImDrawList& list, Vec2 size, Vec4 tint, ImFont* font);

  ImDrawList& list() { return list_; }
  Vec2 size() const { return size_; }
  // A point of the unit square, in pixels; a length of the unit square, in pixels.
  ImVec2 P(Vec2 p) const;
  float L(float length) const { return length * side_; }
  // A point of the whole box (0..1 across each side), in pixels.
  ImVec2 B(Vec2 p) const { return {p.x * size_.x, p.y * size_.y}; }
  ImU32 Col(Vec4 color) const;

  void Circle(Vec2 centre, float radius, Vec4 color);
  void CircleOutline(Vec2 centre, float radius, float thickness, Vec4 color);
  void Rect(Vec2 min, Vec2 max, Vec4 color, float rounding = 0.f);
  void RectOutline(Vec2 min, Vec2 max, float thickness, Vec4 color, float rounding = 0.f);
  // A convex polygon, in either winding.
  void Poly(std::initializer_list<Vec2> points, Vec4 color);
  void Line(Vec2 a, Vec2 b, float thickness, Vec4 color);
  void Lines(std::initializer_list<Vec2> points, float thickness, Vec4 color, bool closed = false);
  void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness, Vec4 color);
  void Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Vec4 color);
  // An ellipse filling the box between min and max (box coordinates).
  void BoxEllipse(Vec2 min, Vec2 max, Vec4 color);
  void BoxEllipseOutline(Vec2 min, Vec2 max, float thicknessPixels, Vec4 color);
  // A UTF-8 glyph (or short text) centred on a point, height in unit lengths.
  void Glyph(const char* text, Vec2 centre, float height, Vec4 color);

 private:
  void PolyPixels(ImVec2* points, int count, ImU32 color);

  ImDrawList& list_;
  Vec2 size_;
  Vec4 tint_;
  ImFont* font_;
  float side_;
  Vec2 origin_;
};

// The sprites of each family add themselves to the library's table through these.
using IconTable = void (*)(const char* name, void (*painter)(IconCanvas&));
void AddShapeIcons(IconTable add);
void AddItemIcons(IconTable add);
void AddGearIcons(IconTable add);
void AddSymbolIcons(IconTable add);

}  // namespace engine
