/*
 * Answers geometric questions about world-space shapes: bounds, ray hits, nearest points and
 * overlap. The public functions switch on the shape's kind and hand the work to the helpers in the
 * unnamed namespace, which keep no state between calls. Capsules are reduced to a core segment
 * plus a radius, and meshes are walked triangle by triangle in world space. Ray distances are in
 * world units only because the direction has unit length, which callers must ensure. Overlap tests
 * compare squared distances and count touching as overlapping.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/TriangleMesh.h"

namespace engine {

namespace {

// Compared mostly with squared lengths, so a segment shorter than about 1e-6 units is treated as a
// point.
constexpr float kParallel = 1e-12f;

// Any axis other than 0 or 2 gives y, so a bad value still yields a unit vector.
Vec3 AxisVector(int axis) { return axis == 0 ? kRight : axis == 2 ? kForward : kUp; }

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment without length would divide by zero below; both ends are the same point then.
  if (len2 <= kParallel) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

// The smaller root t >= 0 of |origin + t·dir - center|² = r² (dir of unit length); the origin is outside.
std::optional<float> RaySphere(Vec3 origin, Vec3 dir, Vec3 center, float r) {
  // With a unit dir the equation is t² + 2bt + c = 0, so its smaller root is -b - sqrt(b² - c).
  // From (0,0,-5) along +z at a unit sphere at the origin: b = -5, c = 24, the discriminant is 1
  // and t = 4.
  const Vec3 m = origin - center;
  const float b = glm::dot(m, dir);
  const float c = glm::dot(m, m) - r * r;
  // Outside the sphere and heading away from its centre: both roots would be negative.
  if (c > 0.f && b > 0.f) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0.f) return std::nullopt;
  return std::max(0.f, -b - std::sqrt(disc));
}

// Slab test in the box's own frame: the ray is inside the box between the last entry into a pair
// of faces (tNear) and the first exit (tFar). The rotation keeps lengths, so t is also the world
// distance. From x = -5 along +x at a box with half extent 1, the x slab gives 4 and 6, so the hit
// is at 4.
std::optional<ShapeRayHit> RayBox(const ColliderShape& s, Vec3 origin, Vec3 dir, float maxDistance) {
  const Quat inv = glm::inverse(s.rotation);
  const Vec3 o = inv * (origin - s.center);
  const Vec3 d = inv * dir;
  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing by d[i] would be meaningless, and the ray can only
    // hit if it already runs between them.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > s.halfExtents[i]) return std::nullopt;
      continue;
    }
    float t1 = (-s.halfExtents[i] - o[i]) / d[i];
    float t2 = (s.halfExtents[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // Remembers which axis set the latest entry, since that face gives the normal. On a tie the
    // lower axis stays.
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  // A ray that starts inside (or exactly on) the box does not hit it, as the game's queries expect.
  if (nearAxis < 0 || tNear < 0.f || tNear > maxDistance) return std::nullopt;
  Vec3 n(0.f);
  // The entered face looks against the ray: moving toward +x enters through the -x face.
  n[nearAxis] = d[nearAxis] > 0.f ? -1.f : 1.f;
  return ShapeRayHit{tNear, origin + dir * tNear, s.rotation * n};
}

std::optional<ShapeRayHit> RayCapsule(const ColliderShape& s, Vec3 origin, Vec3 dir, float maxDistance) {
  Vec3 a, b;
  CapsuleSegment(s, a, b);
  const float r = s.radius;
  const Vec3 inside = ClosestOnSegment(origin, a, b);
  // RaySphere needs an origin outside the caps, and a ray from inside a solid shape reports no
  // hit.
  if (glm::dot(origin - inside, origin - inside) <= r * r) return std::nullopt;

  float best = std::numeric_limits<float>::infinity();
  // The side: the infinite cylinder around ab, kept where it lies between the caps.
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A capsule without a core length is just a sphere, which the cap tests below cover.
  if (len2 > kParallel) {
    const Vec3 axis = ab / std::sqrt(len2);
    const Vec3 m = origin - a;
    // Dropping the parts along the axis leaves a ray against a circle in the plane across it.
    // dPerp is not of unit length, so the quadratic keeps its leading factor qa.
    const Vec3 dPerp = dir - axis * glm::dot(dir, axis);
    const Vec3 mPerp = m - axis * glm::dot(m, axis);
    const float qa = glm::dot(dPerp, dPerp);
    // A ray along the axis never crosses the side and can only enter through a cap.
    if (qa > kParallel) {
      const float qb = glm::dot(mPerp, dPerp);
      const float qc = glm::dot(mPerp, mPerp) - r * r;
      const float disc = qb * qb - qa * qc;
      if (disc >= 0.f) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        const float along = glm::dot(m + dir * t, axis);
        // along is the hit's distance from a along the axis. Past either end the side does not
        // exist, and the ray has to enter through a cap sphere instead.
        if (t >= 0.f && along >= 0.f && along * along <= len2) best = t;
      }
    }
  }
  // The cap spheres are tested whole. Their inner halves do no harm, because the ray meets the
  // capsule's outer surface first and the smallest distance wins.
  for (Vec3 cap : {a, b})
    if (auto t = RaySphere(origin, dir, cap, r)) best = std::min(best, *t);
  // best is still infinite when nothing was hit, which also fails this test for a finite
  // maxDistance.
  if (!(best <= maxDistance)) return std::nullopt;
  const Vec3 p = origin + dir * best;
  // The nearest core point lies straight under the hit on the side and at the segment's end on a
  // cap, so one formula gives both normals.
  return ShapeRayHit{best, p, glm::normalize(p - ClosestOnSegment(p, a, b))};
}

// Places vertices in the order scale, rotation, translation. The mesh must not be null and its
// indices must be valid, as neither is checked here; a trailing incomplete triangle is skipped.
template <class Visit>
void ForEachWorldTriangle(const ColliderShape& s, Visit&& visit) {
  const TriangleMesh& m = *s.mesh;
  auto world = [&](int i) { return s.center + s.rotation * (s.scale * m.vertices[static_cast<std::size_t>(i)]); };
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) visit(world(m.indices[t]), world(m.indices[t + 1]), world(m.indices[t + 2]));
}

std::optional<ShapeRayHit> RayMesh(const ColliderShape& s, Vec3 origin, Vec3 dir, float maxDistance) {
  if (!s.mesh) return std::nullopt;
  std::optional<ShapeRayHit> best;
  ForEachWorldTriangle(s, [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 n = glm::cross(e1, e2);
    // Triangles without area have a zero n and are dropped here too, so the normalize below gets a
    // usable vector.
    if (glm::dot(n, dir) >= 0.f) return;  // seen from behind
    const Vec3 pv = glm::cross(dir, e2);
    const float det = glm::dot(e1, pv);
    if (std::abs(det) < 1e-12f) return;
    const Vec3 tv = origin - a;
    // u and v are the hit's weights for b and c; the hit is inside the triangle when both are at
    // least 0 and their sum is at most 1.
    const float u = glm::dot(tv, pv) / det;
    if (u < 0.f || u > 1.f) return;
    const Vec3 qv = glm::cross(tv, e1);
    const float v = glm::dot(dir, qv) / det;
    if (v < 0.f || u + v > 1.f) return;
    const float t = glm::dot(e2, qv) / det;
    if (t < 0.f || t > maxDistance || (best && t >= best->distance)) return;
    best = ShapeRayHit{t, origin + dir * t, glm::normalize(n)};
  });
  return best;
}


// Squared distance between segments p1q1 and p2q2 (Ericson 5.1.9).
float SegmentSegmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.f, t = 0.f;
  if (a <= kParallel && e <= kParallel) return glm::dot(r, r);
  // s and t are the positions along the first and second segment, 0 to 1. A segment without length
  // keeps its parameter at 0, and only the other one is solved for.
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      const float b = glm::dot(d1, d2), denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t is found from it.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s must be solved again for that end.
      if (t < 0.f) {
        t = 0.f;
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1.f) {
        t = 1.f;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  const Vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(d, d);
}

// Separating axes of two boxes: their own six and the nine crosses (Ericson 4.4.1).
bool BoxesOverlap(const ColliderShape& A, const ColliderShape& B) {
  constexpr float kEpsilon = 1e-6f;  // keeps near-parallel edge crosses from deciding anything
  const glm::mat3 ra = glm::mat3_cast(A.rotation), rb = glm::mat3_cast(B.rotation);
  float R[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(ra[i], rb[j]);
      absR[i][j] = std::abs(R[i][j]) + kEpsilon;
    }
  const Vec3 tw = B.center - A.center;
  // From here on everything is in A's frame: t is B's centre there, and R[i][j] is the cosine
  // between A's axis i and B's axis j.
  const Vec3 t{glm::dot(tw, ra[0]), glm::dot(tw, ra[1]), glm::dot(tw, ra[2])};
  const Vec3 a = A.halfExtents, b = B.halfExtents;
  // Boxes are apart when, on some axis, their centres are farther apart than their reaches add up
  // to. Exactly touching is not apart: aligned boxes with half extents 0.5 and centres 1 apart
  // overlap.
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) > a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) >
        a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j])
      return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The cross of A's axis i and B's axis j is perpendicular to both, so only the other two
      // axes of each box add to its reach.
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float reachA = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
      const float reachB = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > reachA + reachB) return false;
    }
  return true;
}

// Squared distance from a box to the nearest point of a segment. The distance to a convex shape is
// convex along a line, so a ternary search over the segment finds its least value.
float SegmentBoxDistance2(Vec3 p, Vec3 q, const ColliderShape& box) {
  const Quat inv = glm::inverse(box.rotation);
  const Vec3 a = inv * (p - box.center), b = inv * (q - box.center);
  auto d2 = [&](float u) {
    const Vec3 x = a + (b - a) * u;
    // What clamping to the box removes is the offset from its surface, zero for a point inside.
    const Vec3 out = x - glm::clamp(x, -box.halfExtents, box.halfExtents);
    return glm::dot(out, out);
  };
  float lo = 0.f, hi = 1.f;
  // Each round keeps two thirds of the range, so 40 rounds shrink it to about 1e-7 of the segment.
  for (int i = 0; i < 40; ++i) {
    const float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
    if (d2(m1) <= d2(m2)) hi = m2;
    else lo = m1;
  }
  // The search only closes in on the ends, so they are measured exactly as well.
  return std::min({d2(0.f), d2(1.f), d2((lo + hi) * 0.5f)});
}

// A sphere is a capsule with a segment of no length, which lets one set of tests serve both.
void Core(const ColliderShape& s, Vec3& a, Vec3& b) {
  if (s.kind == ShapeKind::Capsule) CapsuleSegment(s, a, b);
  else a = b = s.center;
}
}  // namespace

bool ColliderShape::SameForm(const ColliderShape& o) const {
  // A mesh can be rebuilt at the same address, so the pointer alone would miss the change;
  // meshVersion shows it.
  return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius && halfLength == o.halfLength &&
         axis == o.axis && scale == o.scale && mesh == o.mesh && meshVersion == o.meshVersion;
}

void CapsuleSegment(const ColliderShape& s, Vec3& a, Vec3& b) {
  // halfLength leaves out the round caps, so the whole capsule is 2 * (halfLength + radius) long.
  const Vec3 half = s.rotation * (AxisVector(s.axis) * s.halfLength);
  a = s.center - half;
  b = s.center + half;
}

void ShapeBounds(const ColliderShape& s, Vec3& min, Vec3& max) {
  switch (s.kind) {
    case ShapeKind::Box: {
      const glm::mat3 r = glm::mat3_cast(s.rotation);
      Vec3 e(0.f);
      // Each turned box axis adds its absolute reach along the world axes. A box with half extents
      // 1 turned 45 degrees about y reaches 1.414 along x and z and still 1 along y.
      for (int col = 0; col < 3; ++col) e += glm::abs(r[col]) * s.halfExtents[col];
      min = s.center - e;
      max = s.center + e;
      return;
    }
    case ShapeKind::Sphere:
      min = s.center - Vec3(s.radius);
      max = s.center + Vec3(s.radius);
      return;
    case ShapeKind::Capsule: {
      Vec3 a, b;
      CapsuleSegment(s, a, b);
      min = glm::min(a, b) - Vec3(s.radius);
      max = glm::max(a, b) + Vec3(s.radius);
      return;
    }
    case ShapeKind::Mesh: {
      min = max = s.center;
      // Without triangles the bounds are the single point at center.
      if (!s.mesh || s.mesh->empty()) return;
      const Vec3 lo = s.mesh->boundsMin * s.scale, hi = s.mesh->boundsMax * s.scale;
      min = Vec3(std::numeric_limits<float>::max());
      max = -min;
      // Turning the eight corners of the local bounds avoids visiting every vertex, though the
      // result may be looser than the triangles. Negative scale may swap lo and hi, which does not
      // matter since all corners are taken.
      for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vec3 w = s.center + s.rotation * corner;
        min = glm::min(min, w);
        max = glm::max(max, w);
      }
      return;
    }
  }
}

std::optional<ShapeRayHit> RaycastShape(const ColliderShape& s, Vec3 origin, Vec3 direction, float maxDistance) {
  switch (s.kind) {
    case ShapeKind::Box: return RayBox(s, origin, direction, maxDistance);
    case ShapeKind::Sphere: {
      if (glm::dot(origin - s.center, origin - s.center) <= s.radius * s.radius) return std::nullopt;
      const auto t = RaySphere(origin, direction, s.center, s.radius);
      if (!t || *t > maxDistance) return std::nullopt;
      const Vec3 p = origin + direction * *t;
      return ShapeRayHit{*t, p, glm::normalize(p - s.center)};
    }
    case ShapeKind::Capsule: return RayCapsule(s, origin, direction, maxDistance);
    case ShapeKind::Mesh: return RayMesh(s, origin, direction, maxDistance);
  }
  return std::nullopt;
}

Vec3 ClosestPointOnShape(const ColliderShape& s, Vec3 p) {
  switch (s.kind) {
    case ShapeKind::Box: {
      const Vec3 local = glm::inverse(s.rotation) * (p - s.center);
      const Vec3 clamped = glm::clamp(local, -s.halfExtents, s.halfExtents);
      // Returning p itself keeps an inside point free of rounding from the trip through local
      // space.
      return clamped == local ? p : s.center + s.rotation * clamped;
    }
    case ShapeKind::Sphere: {
      const Vec3 d = p - s.center;
      const float len2 = glm::dot(d, d);
      // Outside the sphere len2 is above zero, so the division is sound. With radius 2 and p 4
      // units away, d is scaled by 0.5.
      return len2 <= s.radius * s.radius ? p : s.center + d * (s.radius / std::sqrt(len2));
    }
    case ShapeKind::Capsule: {
      Vec3 a, b;
      CapsuleSegment(s, a, b);
      const Vec3 q = ClosestOnSegment(p, a, b);
      const Vec3 d = p - q;
      const float len2 = glm::dot(d, d);
      return len2 <= s.radius * s.radius ? p : q + d * (s.radius / std::sqrt(len2));
    }
    case ShapeKind::Mesh: {
      if (!s.mesh || s.mesh->empty()) return s.center;
      Vec3 best = s.center;
      float bestD = std::numeric_limits<float>::infinity();
      ForEachWorldTriangle(s, [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 q = ClosestPointOnTriangle(p, a, b, c);
        const float d = glm::dot(q - p, q - p);
        if (d < bestD) {
          bestD = d;
          best = q;
        }
      });
      return best;
    }
  }
  return p;
}

std::optional<bool> ShapesOverlap(const ColliderShape& x, const ColliderShape& y) {
  // No answer is not the same as false: the caller has to settle mesh pairs another way.
  if (x.kind == ShapeKind::Mesh || y.kind == ShapeKind::Mesh) return std::nullopt;
  const bool xBox = x.kind == ShapeKind::Box, yBox = y.kind == ShapeKind::Box;
  if (xBox && yBox) return BoxesOverlap(x, y);
  if (xBox || yBox) {
    const ColliderShape& box = xBox ? x : y;
    const ColliderShape& round = xBox ? y : x;
    Vec3 a, b;
    Core(round, a, b);
    // The round shape is its core grown by its radius, so it touches the box when the core comes
    // within that radius.
    return SegmentBoxDistance2(a, b, box) <= round.radius * round.radius;
  }
  Vec3 a1, b1, a2, b2;
  Core(x, a1, b1);
  Core(y, a2, b2);
  const float reach = x.radius + y.radius;
  return SegmentSegmentDistance2(a1, b1, a2, b2) <= reach * reach;
}

// The region walk of Ericson's "Real-Time Collision Detection" (5.1.5): vertex, edge or face region.
Vec3 ClosestPointOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.f && d2 <= 0.f) return a;
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.f && d4 <= d3) return b;
  // vc, vb and va are the weights of c, b and a before scaling. One that is not positive puts p
  // beyond the opposite edge, and the sign tests beside it check that p projects between that
  // edge's ends.
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.f && d1 >= 0.f && d3 <= 0.f) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.f && d2 >= 0.f && d6 <= 0.f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.f && (d4 - d3) >= 0.f && (d5 - d6) >= 0.f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Face region: dividing by the sum makes the weights add up to 1. For a (0,0,0), b (4,0,0), c
  // (0,4,0) and p (1,1,5), va, vb and vc are 128, 64 and 64, giving (1,1,0).
  const float denom = 1.f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace engine
