#include "engine/ui/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
float Radians(float degrees) { return degrees * kPi / 180.f; }

// Enough segments that a curve looks round at its size on the screen.
int Segments(float radiusPixels, float sweepDegrees) {
  const int full = std::clamp(static_cast<int>(radiusPixels * 0.9f), 12, 96);
  return std::max(3, static_cast<int>(std::ceil(static_cast<float>(full) * std::abs(sweepDegrees) / 360.f)));
}
}  // namespace

IconCanvas::IconCanvas(ImDrawList& list, Vec2 size, Vec4 tint, ImFont* font)
    : list_(list), size_(size), tint_(tint), font_(font), side_(std::min(size.x, size.y)) {
  origin_ = (size_ - Vec2(side_)) * 0.5f;
}

ImVec2 IconCanvas::P(Vec2 p) const { return {origin_.x + p.x * side_, origin_.y + p.y * side_}; }

ImU32 IconCanvas::Col(Vec4 color) const {
  const Vec4 c = glm::clamp(color * tint_, Vec4(0.f), Vec4(1.f));
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w));
}

// Anti-aliased fills want clockwise points on the screen (y down: a positive signed area).
void IconCanvas::PolyPixels(ImVec2* points, int count, ImU32 color) {
  float area = 0.f;
  for (int i = 0; i < count; ++i) {
    const ImVec2& a = points[i];
    const ImVec2& b = points[(i + 1) % count];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0.f) std::reverse(points, points + count);
  list_.AddConvexPolyFilled(points, count, color);
}

void IconCanvas::Circle(Vec2 centre, float radius, Vec4 color) {
  list_.AddCircleFilled(P(centre), L(radius), Col(color), Segments(L(radius), 360.f));
}

void IconCanvas::CircleOutline(Vec2 centre, float radius, float thickness, Vec4 color) {
  list_.AddCircle(P(centre), L(radius), Col(color), Segments(L(radius), 360.f), L(thickness));
}

void IconCanvas::Rect(Vec2 min, Vec2 max, Vec4 color, float rounding) {
  list_.AddRectFilled(P(min), P(max), Col(color), L(rounding));
}

void IconCanvas::RectOutline(Vec2 min, Vec2 max, float thickness, Vec4 color, float rounding) {
  list_.AddRect(P(min), P(max), Col(color), L(rounding), 0, L(thickness));
}

void IconCanvas::Poly(std::initializer_list<Vec2> points, Vec4 color) {
  std::vector<ImVec2> pixels;
  pixels.reserve(points.size());
  for (const Vec2& p : points) pixels.push_back(P(p));
  PolyPixels(pixels.data(), static_cast<int>(pixels.size()), Col(color));
}

void IconCanvas::Line(Vec2 a, Vec2 b, float thickness, Vec4 color) {
  list_.AddLine(P(a), P(b), Col(color), L(thickness));
}

void IconCanvas::Lines(std::initializer_list<Vec2> points, float thickness, Vec4 color, bool closed) {
  std::vector<ImVec2> pixels;
  for (const Vec2& p : points) pixels.push_back(P(p));
  list_.AddPolyline(pixels.data(), static_cast<int>(pixels.size()), Col(color), closed ? ImDrawFlags_Closed : 0,
                    L(thickness));
}

void IconCanvas::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness, Vec4 color) {
  list_.PathArcTo(P(centre), L(radius), Radians(fromDegrees), Radians(toDegrees),
                  Segments(L(radius), toDegrees - fromDegrees));
  list_.PathStroke(Col(color), 0, L(thickness));
}

void IconCanvas::Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Vec4 color) {
  // A sector wider than half a turn is not convex: draw it in halves.
  if (std::abs(toDegrees - fromDegrees) > 180.f) {
    const float mid = (fromDegrees + toDegrees) * 0.5f;
    Sector(centre, radius, fromDegrees, mid, color);
    Sector(centre, radius, mid, toDegrees, color);
    return;
  }
  list_.PathLineTo(P(centre));
  list_.PathArcTo(P(centre), L(radius), Radians(fromDegrees), Radians(toDegrees),
                  Segments(L(radius), toDegrees - fromDegrees));
  PolyPixels(list_._Path.Data, list_._Path.Size, Col(color));
  list_._Path.Size = 0;
}

void IconCanvas::BoxEllipse(Vec2 min, Vec2 max, Vec4 color) {
  const ImVec2 a = B(min), b = B(max);
  const ImVec2 c{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  const float rx = (b.x - a.x) * 0.5f, ry = (b.y - a.y) * 0.5f;
  const int n = Segments(std::max(rx, ry), 360.f);
  std::vector<ImVec2> points(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
    points[static_cast<std::size_t>(i)] = {c.x + std::cos(t) * rx, c.y + std::sin(t) * ry};
  }
  PolyPixels(points.data(), n, Col(color));
}

void IconCanvas::BoxEllipseOutline(Vec2 min, Vec2 max, float thicknessPixels, Vec4 color) {
  const ImVec2 a = B(min), b = B(max);
  const ImVec2 c{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  const float rx = (b.x - a.x) * 0.5f - thicknessPixels * 0.5f, ry = (b.y - a.y) * 0.5f - thicknessPixels * 0.5f;
  const int n = Segments(std::max(rx, ry), 360.f);
  std::vector<ImVec2> points(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
    points[static_cast<std::size_t>(i)] = {c.x + std::cos(t) * rx, c.y + std::sin(t) * ry};
  }
  list_.AddPolyline(points.data(), n, Col(color), ImDrawFlags_Closed, thicknessPixels);
}

void IconCanvas::Glyph(const char* text, Vec2 centre, float height, Vec4 color) {
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  if (!font) return;
  const float size = L(height);
  const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.f, text);
  const ImVec2 c = P(centre);
  list_.AddText(font, size, {c.x - extent.x * 0.5f, c.y - extent.y * 0.5f}, Col(color), text);
}

}  // namespace engine
