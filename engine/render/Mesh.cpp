#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every shape but the plane is convex around the origin, so each triangle is turned to face away
// from it: the builders below then only have to list corners, not keep their order straight.
class Builder {
 public:
  explicit Builder(bool orientOutward) : orient_(orientOutward) {}

  void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc) {
    Vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    if (length < 1e-9f) return;  // a collapsed corner of a pole or a flat band
    n /= length;
    if (orient_ && glm::dot(n, (a + b + c) / 3.f) < 0.f) {
      std::swap(b, c);
      std::swap(ub, uc);
      n = -n;
    }
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
      mesh_.vertices.push_back({p, n, uv});
      mesh_.bounds.Encapsulate(p);
    }
  }
  // Corners in order around the quad.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
    Triangle(a, b, c, ua, ub, uc);
    Triangle(a, c, d, ua, uc, ud);
  }

  MeshData Take() {
    if (mesh_.vertices.empty()) mesh_.bounds = {};
    return std::move(mesh_);
  }

 private:
  bool orient_;
  MeshData mesh_{{}, {Vec3(1e30f), Vec3(-1e30f)}};
};

Vec3 Around(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

void Box(Builder& b) {
  // Each face: its normal axis and two in-plane axes.
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = axes[(axis + 1) % 3] * 0.5f;
    const Vec3 v = axes[(axis + 2) % 3] * 0.5f;
    for (float side : {-0.5f, 0.5f}) {
      const Vec3 c = axes[axis] * side;
      b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
  }
}

// Rings of latitude from the top pole to the bottom one; the upper half is lifted by `lift` and the
// lower half lowered by it, so that a lift above zero opens a cylinder band at the equator (a capsule).
void RoundBody(Builder& b, int segments, int hemisphereRings, float lift) {
  struct Ring {
    float y;
    float radius;
  };
  // The poles' radius is exactly zero (cos of a float half pi is not), so that their triangles
  // close into a point instead of leaving slivers.
  auto radiusAt = [](float phi) {
    const float r = std::cos(phi) * 0.5f;
    return std::abs(r) < 1e-6f ? 0.f : r;
  };
  std::vector<Ring> rings;
  for (int k = 0; k <= hemisphereRings; ++k) {
    const float phi = kPi * 0.5f * (1.f - static_cast<float>(k) / static_cast<float>(hemisphereRings));
    rings.push_back({std::sin(phi) * 0.5f + lift, radiusAt(phi)});
  }
  for (int k = 0; k <= hemisphereRings; ++k) {
    const float phi = -kPi * 0.5f * static_cast<float>(k) / static_cast<float>(hemisphereRings);
    rings.push_back({std::sin(phi) * 0.5f - lift, radiusAt(phi)});
  }
  const float top = rings.front().y;
  const float height = top - rings.back().y;
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring& hi = rings[r];
    const Ring& lo = rings[r + 1];
    if (std::abs(hi.y - lo.y) < 1e-7f) continue;
    const float vHi = (hi.y - rings.back().y) / height;
    const float vLo = (lo.y - rings.back().y) / height;
    for (int s = 0; s < segments; ++s) {
      const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
      const float u0 = static_cast<float>(s) / static_cast<float>(segments);
      const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
      b.Quad(Around(a0, hi.radius, hi.y), Around(a1, hi.radius, hi.y), Around(a1, lo.radius, lo.y),
             Around(a0, lo.radius, lo.y), {u0, vHi}, {u1, vHi}, {u1, vLo}, {u0, vLo});
    }
  }
}

// A disc of the given radius at height y (a cap of a cylinder or the base of a cone).
void Disc(Builder& b, int segments, float y) {
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    b.Triangle({0, y, 0}, Around(a0, 0.5f, y), Around(a1, 0.5f, y), {0.5f, 0.5f},
               {0.5f + std::cos(a0) * 0.5f, 0.5f + std::sin(a0) * 0.5f},
               {0.5f + std::cos(a1) * 0.5f, 0.5f + std::sin(a1) * 0.5f});
  }
}

void Cylinder(Builder& b, int segments) {
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const float u0 = static_cast<float>(s) / static_cast<float>(segments);
    const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
    b.Quad(Around(a0, 0.5f, 0.5f), Around(a1, 0.5f, 0.5f), Around(a1, 0.5f, -0.5f), Around(a0, 0.5f, -0.5f),
           {u0, 1}, {u1, 1}, {u1, 0}, {u0, 0});
  }
  Disc(b, segments, 0.5f);
  Disc(b, segments, -0.5f);
}

void Cone(Builder& b, int segments) {
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const float u0 = static_cast<float>(s) / static_cast<float>(segments);
    const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
    b.Triangle({0, 0.5f, 0}, Around(a0, 0.5f, -0.5f), Around(a1, 0.5f, -0.5f), {(u0 + u1) * 0.5f, 1}, {u0, 0},
               {u1, 0});
  }
  Disc(b, segments, -0.5f);
}

void Plane(Builder& b) {
  b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
}

}  // namespace

MeshData BuildMesh(const MeshKey& key) {
  const int segments = std::clamp(key.segments, 3, 64);
  const int hemisphereRings = std::max(2, segments / 3);  // a sphere of 12 segments has 8 rings
  Builder b(key.shape != MeshShape::Plane);
  switch (key.shape) {
    case MeshShape::Box: Box(b); break;
    case MeshShape::Sphere: RoundBody(b, segments, hemisphereRings, 0.f); break;
    case MeshShape::Cylinder: Cylinder(b, segments); break;
    case MeshShape::Cone: Cone(b, segments); break;
    case MeshShape::Capsule:
      RoundBody(b, segments, hemisphereRings, std::max(0.f, key.capsuleHeight - 1.f) * 0.5f);
      break;
    case MeshShape::Plane: Plane(b); break;
  }
  return b.Take();
}

}  // namespace engine
