#include "engine/render/Ribbon.h"

namespace engine {

namespace {
Vec3 SafeNormalize(Vec3 v, Vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}
}  // namespace

// At each point the ribbon's side runs across both neighbouring segments (their mean direction)
// and across the line of sight, so that joints neither gap nor twist.
void AppendRibbon(std::span<const RibbonPoint> points, Vec3 eye, std::vector<RibbonVertex>& out) {
  if (points.size() < 2) return;
  const std::size_t n = points.size();
  // Scratch kept between calls: ribbons are built every frame.
  static std::vector<Vec3> left;
  static std::vector<Vec3> right;
  left.resize(n);
  right.resize(n);
  Vec3 lastSide{1.f, 0.f, 0.f};
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 prev = points[i == 0 ? 0 : i - 1].position;
    const Vec3 next = points[i + 1 < n ? i + 1 : n - 1].position;
    const Vec3 along = SafeNormalize(next - prev, Vec3(0.f, 0.f, 1.f));
    const Vec3 toEye = SafeNormalize(eye - points[i].position, Vec3(0.f, 1.f, 0.f));
    lastSide = SafeNormalize(glm::cross(along, toEye), lastSide);
    const Vec3 half = lastSide * (points[i].width * 0.5f);
    left[i] = points[i].position - half;
    right[i] = points[i].position + half;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vec4 a = points[i].color;
    const Vec4 b = points[i + 1].color;
    out.push_back({left[i], a});
    out.push_back({right[i], a});
    out.push_back({right[i + 1], b});
    out.push_back({left[i], a});
    out.push_back({right[i + 1], b});
    out.push_back({left[i + 1], b});
  }
}

}  // namespace engine
