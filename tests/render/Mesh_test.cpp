// Meshes built in code: closed, flat shaded, facing outward, fitting their unit box.

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include "engine/render/MeshCache.h"

namespace {

using engine::MeshData;
using engine::MeshKey;
using engine::MeshShape;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// Corners compared on a fine grid, so that the same corner of two triangles is one key.
std::tuple<long, long, long> GridKey(Vec3 p) {
  // Rounding to steps of 0.0001 absorbs float noise between triangles: 0.25 and 0.250001 both
  // become 2500. Negative zero and zero also fall on the same key.
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Volume by the divergence theorem: positive only when every face points outward.
float SignedVolume(const MeshData& m) {
  // Three consecutive vertices make one triangle, with no index list. Each triangle and the origin
  // span a tetrahedron of volume a · (b × c) / 6. For the unit box every face adds a pyramid of
  // 1/6, and the six sum to 1. The sum means a volume only for a closed mesh.
  float volume = 0.f;
  for (std::size_t i = 0; i < m.vertices.size(); i += 3)
    volume += glm::dot(m.vertices[i].position,
                       glm::cross(m.vertices[i + 1].position, m.vertices[i + 2].position)) / 6.f;
  return volume;
}

// One shape with its expected measurements. The tolerance is relative: 0.12 on a sphere of about
// 0.524 allows an error of about 0.063.
struct ClosedCase {
  std::string name;
  MeshKey key;
  float volume;     // of the smooth shape
  float tolerance;  // share of the volume the facets may lose
  Vec3 size;        // of the bounds
};

class ClosedMeshTest : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedMeshTest, IsClosedFlatShadedAndFacesOutward) {
  const ClosedCase& c = GetParam();
  const MeshData mesh = engine::BuildMesh(c.key);
  ASSERT_GT(mesh.triangleCount(), 0u);
  ASSERT_EQ(mesh.vertices.size() % 3, 0u);

  // Every directed edge is matched by the same edge the other way round: no holes, one winding.
  std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
  for (std::size_t t = 0; t < mesh.vertices.size(); t += 3) {
    const Vec3 a = mesh.vertices[t].position;
    const Vec3 b = mesh.vertices[t + 1].position;
    const Vec3 cc = mesh.vertices[t + 2].position;
    // A triangle without area, such as a collapsed one at a sphere's pole, has a zero cross
    // product. Normalising it gives NaN, which fails the comparisons below.
    const Vec3 faceNormal = glm::normalize(glm::cross(b - a, cc - a));
    const Vec3 centroid = (a + b + cc) / 3.f;
    for (int k = 0; k < 3; ++k) {
      const Vec3 n = mesh.vertices[t + static_cast<std::size_t>(k)].normal;
      ASSERT_NEAR(glm::length(n), 1.f, 1e-4f);
      ASSERT_NEAR(glm::dot(n, faceNormal), 1.f, 1e-4f) << "triangle " << t / 3 << ": flat and wound like its normal";
    }
    // This test of direction works because the shapes are convex and have the origin inside. A
    // concave shape could have correct faces that fail it.
    ASSERT_GT(glm::dot(faceNormal, centroid), 0.f) << "triangle " << t / 3 << " faces inward";
    edges[{GridKey(a), GridKey(b)}]++;
    edges[{GridKey(b), GridKey(cc)}]++;
    edges[{GridKey(cc), GridKey(a)}]++;
  }
  // A count of 1 for each directed edge, together with its reverse being present, means that
  // exactly two triangles meet at every edge, with opposite directions along it.
  for (const auto& [edge, count] : edges) {
    ASSERT_EQ(count, 1) << "an edge is used twice the same way";
    const auto reverse = edges.find({edge.second, edge.first});
    ASSERT_NE(reverse, edges.end()) << "an open edge";
  }

  EXPECT_NEAR(SignedVolume(mesh), c.volume, c.volume * c.tolerance);
  EXPECT_NEAR(glm::distance(mesh.bounds.size(), c.size), 0.f, 1e-4f);
  EXPECT_NEAR(glm::length(mesh.bounds.center()), 0.f, 1e-4f);
}

// Volume of a sphere of diameter 1: the radius 0.5 cubed is 0.125, giving about 0.524.
const float kSphere = 4.f / 3.f * kPi * 0.125f;
// Cylinder and cone have radius 0.5 and height 1, so π/4 and a third of it. The capsule is 3 high:
// its two half spheres make one whole sphere and leave a cylinder 2 long, about 0.524 + 1.571 =
// 2.094. A regular twelve-sided prism inscribed in the cylinder holds 0.75 against 0.785, a loss
// of 4.5 percent, so 0.05 leaves little room.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedMeshTest,
    ::testing::Values(ClosedCase{"Box", {MeshShape::Box}, 1.f, 1e-4f, Vec3(1.f)},
                      ClosedCase{"Sphere", {MeshShape::Sphere, 12}, kSphere, 0.12f, Vec3(1.f)},
                      ClosedCase{"FineSphere", {MeshShape::Sphere, 32}, kSphere, 0.02f, Vec3(1.f)},
                      ClosedCase{"Cylinder", {MeshShape::Cylinder, 12}, kPi / 4.f, 0.05f, Vec3(1.f)},
                      ClosedCase{"Cone", {MeshShape::Cone, 12}, kPi / 12.f, 0.05f, Vec3(1.f)},
                      ClosedCase{"Capsule", {MeshShape::Capsule, 12, 3.f}, kSphere + kPi / 4.f * 2.f, 0.08f,
                                 Vec3(1.f, 3.f, 1.f)}),
    [](const auto& info) { return info.param.name; });

// The plane stays out of the closed suite: its border edges have no reverse and it encloses no
// volume.
TEST(Mesh, ThePlaneIsOneUnitSquareFacingUp) {
  const MeshData plane = engine::BuildMesh({MeshShape::Plane});
  ASSERT_EQ(plane.triangleCount(), 2u);
  for (const auto& v : plane.vertices) {
    EXPECT_EQ(v.normal, Vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(v.position.y, 0.f);
  }
  EXPECT_EQ(plane.bounds.size(), Vec3(1.f, 0.f, 1.f));
}

TEST(MeshCache, BuildsEachShapeOnceAndIgnoresParametersTheShapeDoesNotUse) {
  engine::MeshCache& cache = engine::MeshCache::Global();
  // The cache is global and may already hold shapes from other tests, so indices are compared with
  // each other and not with fixed numbers.
  const std::size_t box = cache.IndexOf({MeshShape::Box, 12, 2.f});
  EXPECT_EQ(cache.IndexOf({MeshShape::Box, 5, 7.f}), box);
  const std::size_t coarse = cache.IndexOf({MeshShape::Sphere, 8});
  EXPECT_NE(cache.IndexOf({MeshShape::Sphere, 16}), coarse);
  // The third parameter counts for a capsule but not for a sphere, so 5 has to lead to the same
  // entry.
  EXPECT_EQ(cache.IndexOf({MeshShape::Sphere, 8, 5.f}), coarse);
  EXPECT_EQ(&cache.Get({MeshShape::Sphere, 8}), &cache.At(coarse));
}

}  // namespace
