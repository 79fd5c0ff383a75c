// Ray casts and sphere casts: each shape, layer masks, triggers, reach, rays from inside, the order of
// several hits, and when queries see a moved collider.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using testsupport::PhysicsFixture;

// Casts rays along known lines and checks the collider, distance, point and normal that come back.
// The table places one target at z = 5 for each case and lets the case add the shape, so distances
// follow from 5 minus the shape's reach towards the ray. The separate tests cover what needs
// several colliders or changes between queries. Transforms reach the queries through Step or
// SyncTransforms, whereas enabling and activation count at once.
constexpr float kTolerance = 1e-3f;

// The table fills these fields by position, so a new field belongs at the end or every row shifts.
// The defaults apply just to trailing fields that a row leaves out.
struct RayCase {
  std::string name;
  std::function<void(PhysicsFixture&, Object&)> make;  // adds the target to the object at (0, 0, 5)
  Vec3 origin{0.f, 0.f, 0.f};
  Vec3 direction{0.f, 0.f, 1.f};
  float maxDistance = 100.f;
  int layer = 0;
  LayerMask mask = LayerMask::Everything();
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  std::optional<float> distance;  // none: no hit
  // Left empty on a hit as well, where the ray lands on an edge and no single face decides the
  // normal.
  std::optional<Vec3> normal;
};

void AddBox(Object& o, Vec3 size, bool trigger = false) {
  auto& box = o.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
}

class RaycastTable : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTable, HitsWhatTheRayMeetsFirst) {
  const RayCase& c = GetParam();
  Object& target = Place("Target", {0.f, 0.f, 5.f}, c.layer);
  {
    // The batch closes at the end of the braces, so the shape's fields are set before Step runs.
    Runtime::Batch batch(runtime);
    c.make(*this, target);
  }
  Step();
  const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
  // An ASSERT, since the lines below read both optionals. Once the two agree, a present hit
  // guarantees that c.distance holds a value.
  ASSERT_EQ(hit.has_value(), c.distance.has_value());
  if (!hit) return;
  EXPECT_EQ(hit->collider->name(), "Target");
  EXPECT_NEAR(hit->distance, *c.distance, kTolerance);
  // The distance is in world units, so the direction is normalized first. With direction (0, 0, 7)
  // and distance 4 the point is at z = 4, not 28.
  const Vec3 expectedPoint = c.origin + glm::normalize(c.direction) * *c.distance;
  EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.f, kTolerance);
  if (c.normal) {
    EXPECT_NEAR(glm::distance(hit->normal, *c.normal), 0.f, kTolerance);
  }
}

// Normals face back against the ray, so a ray along +z expects this one.
const Vec3 kBack{0.f, 0.f, -1.f};
const Vec3 kDown{0.f, -1.f, 0.f};

// A box of side 2 at z = 5 has its near face at 4, which is why a reach of 3.9 misses it. The
// plane is one-sided: it is hit from above and passed from below. The box ground is 2 high around
// its object, so its top is at y = 1 and a ray from y = 4 travels 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastTable,
    ::testing::Values(
        RayCase{"BoxOnItsNearFace", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {}, kForward, 100.f, 0, ~0u,
                QueryTriggerInteraction::UseGlobal, 4.f, kBack},
        RayCase{"SphereOnItsNearSide",
                [](auto&, Object& o) { o.AddComponent<SphereCollider>().radius = 1.f; }, {}, kForward, 100.f, 0, ~0u,
                QueryTriggerInteraction::UseGlobal, 4.f, kBack},
        RayCase{"UprightCapsuleOnItsSide",
                [](auto&, Object& o) {
                  // The ray crosses the upright capsule at mid-height, so the radius alone counts:
                  // 5 - 0.5 = 4.5.
                  auto& c = o.AddComponent<CapsuleCollider>();
                  c.radius = 0.5f;
                  c.height = 3.f;
                },
                {}, kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 4.5f, kBack},
        RayCase{"CapsuleAlongTheRayOnItsCap",
                [](auto&, Object& o) {
                  auto& c = o.AddComponent<CapsuleCollider>();
                  c.radius = 0.5f;
                  c.height = 3.f;
                  // Now half the full height lies along the ray, caps included: 5 - 1.5 = 3.5.
                  c.direction = CapsuleDirection::Z;
                },
                {}, kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 3.5f, kBack},
        RayCase{"BoxStretchedByItsObjectsScale",
                [](auto&, Object& o) {
                  // The scale makes the box 6 deep, so its near face is at 5 - 3 = 2.
                  o.transform().SetLocalScale({1.f, 1.f, 3.f});
                  AddBox(o, Vec3(2.f));
                },
                {}, kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 2.f, kBack},
        RayCase{"BoxTurnedOnItsEdge",
                [](auto&, Object& o) {
                  // An edge faces the ray at sqrt(2) from the centre, so the hit is at about 5 -
                  // 1.414 = 3.586.
                  o.transform().SetEulerAngles({0.f, 45.f, 0.f});
                  AddBox(o, Vec3(2.f));
                },
                {}, kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 5.f - std::sqrt(2.f), std::nullopt},
        RayCase{"GroundPlaneFromAbove",
                [](auto&, Object& o) { o.AddComponent<MeshCollider>().SetGround(GroundShape::Plane, {10.f, 1.f, 10.f}); },
                {0.f, 4.f, 5.f}, kDown, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 4.f, kUp},
        RayCase{"GroundPlaneNotFromBelow",
                [](auto&, Object& o) { o.AddComponent<MeshCollider>().SetGround(GroundShape::Plane, {10.f, 1.f, 10.f}); },
                {0.f, -4.f, 5.f}, kUp, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, std::nullopt, std::nullopt},
        RayCase{"GroundGridAtItsHeights",
                [](auto&, Object& o) {
                  // The nine heights form a 3 x 3 grid of corners. All are 1, so the surface is
                  // flat and the ray from y = 4 travels 3 to it.
                  o.AddComponent<MeshCollider>().SetGround(GroundShape::Grid, {4.f, 0.f, 4.f}, 2,
                                                           {1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f});
                },
                {0.5f, 4.f, 5.5f}, kDown, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 3.f, kUp},
        RayCase{"GroundBoxOnItsTop",
                [](auto&, Object& o) { o.AddComponent<MeshCollider>().SetGround(GroundShape::Box, {4.f, 2.f, 4.f}); },
                {0.f, 4.f, 5.f}, kDown, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 3.f, kUp},
        RayCase{"CodeTrianglesOnTheirFront",
                [](auto&, Object& o) {
                  // The winding decides the front. With indices 0, 2, 1 the normal, (v2 - v0) x
                  // (v1 - v0), points to -z, towards the ray; 0, 1, 2 would turn the front away.
                  o.AddComponent<MeshCollider>().SetTriangles({{-1.f, -1.f, 0.f}, {1.f, -1.f, 0.f}, {0.f, 1.f, 0.f}}, {0, 2, 1});
                },
                {}, kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 5.f, kBack},
        RayCase{"LayerOutsideTheMaskIsSkipped", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {}, kForward, 100.f, 8,
                LayerMask::Of(9), QueryTriggerInteraction::UseGlobal, std::nullopt, std::nullopt},
        RayCase{"LayerInTheMaskIsHit", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {}, kForward, 100.f, 8,
                LayerMask::Of(3) | LayerMask::Of(8), QueryTriggerInteraction::UseGlobal, 4.f, kBack},
        RayCase{"TriggerIsHitByDefault", [](auto&, Object& o) { AddBox(o, Vec3(2.f), true); }, {}, kForward, 100.f, 0,
                ~0u, QueryTriggerInteraction::UseGlobal, 4.f, kBack},
        RayCase{"TriggerIsSkippedWhenTriggersAreIgnored", [](auto&, Object& o) { AddBox(o, Vec3(2.f), true); }, {},
                kForward, 100.f, 0, ~0u, QueryTriggerInteraction::Ignore, std::nullopt, std::nullopt},
        RayCase{"TargetBeyondReachIsMissed", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {}, kForward, 3.9f, 0,
                ~0u, QueryTriggerInteraction::UseGlobal, std::nullopt, std::nullopt},
        RayCase{"UnnormalizedDirectionStillMeasuresWorldUnits", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {},
                {0.f, 0.f, 7.f}, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, 4.f, kBack},
        RayCase{"RayFromInsideABoxDoesNotHitIt", [](auto&, Object& o) { AddBox(o, Vec3(2.f)); }, {0.f, 0.f, 5.f},
                kForward, 100.f, 0, ~0u, QueryTriggerInteraction::UseGlobal, std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

using RaycastTest = PhysicsFixture;

TEST_F(RaycastTest, NearestColliderIsHitAndAllHitsComeNearestFirst) {
  // Made in neither near-to-far nor far-to-near order, so a result in creation order would fail.
  // The near faces are half a unit before the centres: 2.5, 5.5 and 8.5.
  Box("Far", {0.f, 0.f, 9.f}, Vec3(1.f));
  Box("Near", {0.f, 0.f, 3.f}, Vec3(1.f));
  Box("Middle", {0.f, 0.f, 6.f}, Vec3(1.f));
  Step();
  const auto hit = Physics::Raycast({}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Near");
  std::vector<std::string> order;
  std::vector<float> distances;
  for (const RaycastHit& h : Physics::RaycastAll({}, kForward)) {
    order.push_back(h.collider->name());
    distances.push_back(h.distance);
  }
  EXPECT_THAT(order, ::testing::ElementsAre("Near", "Middle", "Far"));
  EXPECT_THAT(distances, ::testing::ElementsAre(::testing::FloatNear(2.5f, kTolerance), ::testing::FloatNear(5.5f, kTolerance),
                                                ::testing::FloatNear(8.5f, kTolerance)));
}

TEST_F(RaycastTest, RaysMissDisabledAndInactiveCollidersUntilTheyReturn) {
  BoxCollider& box = Box("Wall", {0.f, 0.f, 5.f}, Vec3(2.f));
  Step();
  // No Step follows this or the changes below: a query must notice them straight away, unlike a
  // move.
  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({}, kForward));
  box.SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({}, kForward));
  box.object().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({}, kForward));
  box.object().SetActive(true);
  EXPECT_TRUE(Physics::Raycast({}, kForward));
}

TEST_F(RaycastTest, QueriesSeeAMovedColliderAfterTheNextPhysicsStepOrASync) {
  BoxCollider& box = Box("Wall", {0.f, 0.f, 5.f}, Vec3(2.f));
  Step();
  box.transform().SetPosition({0.f, 0.f, 8.f});
  // Still 5 - 1 = 4, from the position of the last step, though the transform already says 8.
  EXPECT_NEAR(Physics::Raycast({}, kForward)->distance, 4.f, kTolerance);
  Step();
  EXPECT_NEAR(Physics::Raycast({}, kForward)->distance, 7.f, kTolerance);
  box.transform().SetPosition({0.f, 0.f, 3.f});
  // Brings the queries up to date without running a physics step: 3 - 1 = 2.
  Physics::SyncTransforms();
  EXPECT_NEAR(Physics::Raycast({}, kForward)->distance, 2.f, kTolerance);
}

TEST_F(RaycastTest, AChildColliderFollowsItsParent) {
  Object& parent = Place("Parent", {0.f, 0.f, 5.f});
  Object& child = runtime.CreateObject("Child", &parent);
  child.AddComponent<SphereCollider>().radius = 1.f;
  Step();
  // Just the parent is moved. The child sits at its origin, so the sphere's near side ends up at
  // 10 - 1 = 9.
  parent.transform().SetPosition({0.f, 0.f, 10.f});
  Step();
  const auto hit = Physics::Raycast({}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.f, kTolerance);
}

TEST_F(RaycastTest, SphereCastMeetsWhatAThinRayPassesBy) {
  Sphere("Post", {1.2f, 0.f, 5.f}, 0.5f);
  Step();
  // The ray passes 1.2 from the post's centre, well outside its radius of 0.5.
  EXPECT_FALSE(Physics::Raycast({}, kForward));
  // The distance is how far the centre of the cast sphere travels, not how far away the contact
  // point is.
  const auto hit = Physics::SphereCast({}, 1.f, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Post");
  // The centres are 1.5 apart when they meet: 1.2 across and 0.9 along.
  EXPECT_NEAR(hit->distance, 4.1f, 1e-3f);
  // From the post's centre at (1.2, 0, 5) towards the cast sphere's centre at (0, 0, 4.1), so the
  // normal faces the caster.
  EXPECT_NEAR(glm::distance(hit->normal, glm::normalize(Vec3(-1.2f, 0.f, -0.9f))), 0.f, 1e-3f);
  // The post is on the default layer, which mask 5 leaves out. The next cast stops at 3, short of
  // the 4.1 it needs.
  EXPECT_FALSE(Physics::SphereCast({}, 1.f, kForward, 100.f, LayerMask::Of(5)));
  EXPECT_FALSE(Physics::SphereCast({}, 1.f, kForward, 3.f));
}

TEST_F(RaycastTest, QueriesFindNothingWithoutACollisionWorld) {
  Runtime bare;
  // The wall stands at the origin, in the path of the ray and inside the sphere below, so an empty
  // answer is not a matter of aim.
  bare.CreateObject("Wall").AddComponent<BoxCollider>();
  EXPECT_FALSE(Physics::Raycast({0.f, 0.f, -5.f}, kForward));
  EXPECT_TRUE(Physics::OverlapSphere({}, 1.f).empty());
}

}  // namespace
}  // namespace engine
