#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Vec2 Direction(float degrees) {
  const float r = degrees * kPi / 180.f;
  return {std::cos(r), std::sin(r)};
}

// The wedge about centre from angle a to angle b counter-clockwise (b - a at most 180 degrees).
std::vector<HalfPlane> Wedge(Vec2 centre, float a, float b) {
  const Vec2 da = Direction(a);
  const Vec2 db = Direction(b);
  const Vec2 na{-da.y, da.x};  // left of the start ray
  const Vec2 nb{db.y, -db.x};  // right of the end ray
  return {{na, glm::dot(na, centre)}, {nb, glm::dot(nb, centre)}};
}

std::uint32_t LerpColor(std::uint32_t a, std::uint32_t b, float t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float ca = static_cast<float>((a >> shift) & 0xFFu);
    const float cb = static_cast<float>((b >> shift) & 0xFFu);
    const auto c = static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t));
    out |= std::min<std::uint32_t>(c, 255u) << shift;
  }
  return out;
}

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, LerpColor(a.color, b.color, t)};
}

float Side(const HalfPlane& h, Vec2 p) { return glm::dot(h.normal, p) - h.offset; }

// Sutherland-Hodgman against one half-plane.
void ClipPolygon(const std::vector<UiVertex>& in, const HalfPlane& h, std::vector<UiVertex>& out) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % n];
    const float sa = Side(h, a.position);
    const float sb = Side(h, b.position);
    if (sa >= 0.f) out.push_back(a);
    if ((sa >= 0.f) != (sb >= 0.f)) out.push_back(Lerp(a, b, sa / (sa - sb)));
  }
}

}  // namespace

FillRegion MakeFillRegion(ImageFillMethod method, int origin, bool clockwise, float amount, const Rect& box) {
  FillRegion region;
  const float a = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
  if (method == ImageFillMethod::None || a >= 1.f) {
    region.everything = true;
    return region;
  }
  if (a <= 0.f) return region;
  switch (method) {
    case ImageFillMethod::Horizontal:
      if (origin == fill_origin::kRight)
        region.pieces.push_back({{{1.f, 0.f}, box.max.x - a * box.width()}});
      else
        region.pieces.push_back({{{-1.f, 0.f}, -(box.min.x + a * box.width())}});
      break;
    case ImageFillMethod::Vertical:
      if (origin == fill_origin::kTop)
        region.pieces.push_back({{{0.f, 1.f}, box.max.y - a * box.height()}});
      else
        region.pieces.push_back({{{0.f, -1.f}, -(box.min.y + a * box.height())}});
      break;
    case ImageFillMethod::Radial360: {
      // Start ray: bottom, right, top, left (angles counter-clockwise from +x, +y up).
      static constexpr float kStart[4] = {270.f, 0.f, 90.f, 180.f};
      const float start = kStart[std::clamp(origin, 0, 3)];
      const float sweep = a * 360.f;
      // Clockwise on the screen is a falling angle with +y up.
      const float from = clockwise ? start - sweep : start;
      const Vec2 centre = box.center();
      if (sweep <= 180.f) {
        region.pieces.push_back(Wedge(centre, from, from + sweep));
      } else {
        region.pieces.push_back(Wedge(centre, from, from + 180.f));
        region.pieces.push_back(Wedge(centre, from + 180.f, from + sweep));
      }
      break;
    }
    case ImageFillMethod::None:
      break;
  }
  return region;
}

void ClipTriangles(std::span<const UiVertex> triangles, const FillRegion& region, std::vector<UiVertex>& out) {
  if (region.everything) {
    out.insert(out.end(), triangles.begin(), triangles.end());
    return;
  }
  std::vector<UiVertex> polygon, scratch;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    for (const std::vector<HalfPlane>& piece : region.pieces) {
      polygon.assign(triangles.begin() + static_cast<std::ptrdiff_t>(t),
                     triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
      for (const HalfPlane& h : piece) {
        ClipPolygon(polygon, h, scratch);
        polygon.swap(scratch);
        if (polygon.size() < 3) break;
      }
      // The clipped triangle is convex: a fan from its first vertex covers it.
      for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
      }
    }
  }
}

}  // namespace engine
