// Overlap spheres: what counts as touching for each shape, the creation order of results, masks and
// triggers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testsupport::PhysicsFixture;

// Places colliders, runs a physics step so the world knows them, then queries with spheres and
// compares the names or the number of colliders found. Names turns a result into strings, keeping
// its order, so order can be checked as well as content. The shape table sets each query radius
// just under or just over a worked distance, which pins the exact shape rather than its bounds.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* c : colliders) names.push_back(c->name());
  return names;
}

using OverlapSphereTest = PhysicsFixture;

TEST_F(OverlapSphereTest, CollidersComeInTheOrderTheyWereMadeWhereverTheyAre) {
  // Made in alphabetical order, placed in another, then moved about so the broadphase reorders them.
  const std::vector<float> xs = {2.f, -1.f, 0.5f, -2.f, 1.f};
  std::vector<Collider*> made;
  for (std::size_t i = 0; i < xs.size(); ++i)
    made.push_back(&Sphere(std::string(1, static_cast<char>('A' + i)), {xs[i], 0.f, 0.f}, 0.4f));
  Step();
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3.f)), ElementsAre("A", "B", "C", "D", "E"));
  // Mirrors the x order and spreads the spheres a little in z. Their places change while the order
  // they were made in does not.
  for (std::size_t i = 0; i < made.size(); ++i) made[i]->transform().SetPosition({-xs[i], 0.f, 0.1f * static_cast<float>(i)});
  Step();
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3.f)), ElementsAre("A", "B", "C", "D", "E"));
  // Two spheres touch when their centres are within 1 + 0.4 = 1.4. B at (1, 0, 0.1) and D at (2,
  // 0, 0.3) are; C at (-0.5, 0, 0.2) is about 1.51 away and just misses.
  EXPECT_THAT(Names(Physics::OverlapSphere({1.f, 0.f, 0.f}, 1.f)), ElementsAre("B", "D"));
}

struct TouchCase {
  std::string name;
  std::function<void(Object&)> make;  // the target, on an object at (0, 0, 0)
  Vec3 center;
  float radius;
  bool touches;
};

class OverlapSphereTable : public PhysicsFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(OverlapSphereTable, FindsShapesWithinTheRadius) {
  const TouchCase& c = GetParam();
  Object& target = Place("Target", {});
  {
    // The inner braces end the batch before Step, so the step meets a target whose shape is
    // complete.
    Runtime::Batch batch(runtime);
    c.make(target);
  }
  Step();
  EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.touches);
  // The target is the one collider in the world, so a hit means exactly one result, and both
  // queries have to agree.
  EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius).size(), c.touches ? 1u : 0u);
}

// Side 2 puts the faces at 1 from the centre, not 0.5.
void UnitBox(Object& o) { o.AddComponent<BoxCollider>().size = Vec3(2.f); }
// Turned 45 degrees about Y, the box points an upright edge along x at sqrt(2), about 1.414. From
// x = 2 the gap is 0.586, between the 0.55 and 0.62 tried in the table.
void TurnedBox(Object& o) {
  o.transform().SetEulerAngles({0.f, 45.f, 0.f});
  o.AddComponent<BoxCollider>().size = Vec3(2.f);
}
void Capsule(Object& o) {
  auto& c = o.AddComponent<CapsuleCollider>();
  c.radius = 0.5f;
  // The height includes the caps, so the top is at y = 2.
  c.height = 4.f;
}
void Ground(Object& o) { o.AddComponent<MeshCollider>().SetGround(GroundShape::Plane, {10.f, 0.f, 10.f}); }
void ScaledGround(Object& o) {
  o.transform().SetLocalScale({3.f, 1.f, 3.f});
  Ground(o);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapSphereTable,
    ::testing::Values(TouchCase{"BoxFaceJustOutOfReach", UnitBox, {2.f, 0.f, 0.f}, 0.95f, false},
                      TouchCase{"BoxFaceWithinReach", UnitBox, {2.f, 0.f, 0.f}, 1.05f, true},
                      TouchCase{"BoxCornerOutOfReachOfItsBounds", UnitBox, {2.f, 2.f, 2.f}, 1.5f, false},
                      TouchCase{"BoxCornerWithinReach", UnitBox, {2.f, 2.f, 2.f}, 1.8f, true},
                      TouchCase{"SphereInsideTheBox", UnitBox, {0.2f, 0.f, 0.f}, 0.1f, true},
                      TouchCase{"TurnedBoxEdgeOutOfReach", TurnedBox, {2.f, 0.f, 0.f}, 0.55f, false},
                      TouchCase{"TurnedBoxEdgeWithinReach", TurnedBox, {2.f, 0.f, 0.f}, 0.62f, true},
                      TouchCase{"CapsuleCapOutOfReach", Capsule, {0.f, 2.5f, 0.f}, 0.45f, false},
                      TouchCase{"CapsuleCapWithinReach", Capsule, {0.f, 2.5f, 0.f}, 0.55f, true},
                      TouchCase{"GroundJustBelowTheSphere", Ground, {1.f, 0.5f, 1.f}, 0.45f, false},
                      TouchCase{"GroundTouchingTheSphere", Ground, {1.f, 0.5f, 1.f}, 0.55f, true},
                      TouchCase{"GroundBeyondItsEdge", Ground, {6.f, 0.2f, 0.f}, 0.5f, false},
                      TouchCase{"ScaledGroundReachesFurther", ScaledGround, {6.f, 0.2f, 0.f}, 0.5f, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(OverlapSphereTest, MasksAndTriggerChoiceFilterTheResults) {
  Box("Rock", {1.f, 0.f, 0.f}, Vec3(1.f)).object().SetLayer(8);
  Box("Zone", {-1.f, 0.f, 0.f}, Vec3(1.f), true);
  Box("Tree", {0.f, 0.f, 1.f}, Vec3(1.f)).object().SetLayer(9);
  Step();
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 2.f)), ElementsAre("Rock", "Zone", "Tree"));
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 2.f, LayerMask::Of(8) | LayerMask::Of(9))), ElementsAre("Rock", "Tree"));
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 2.f, LayerMask::Everything(), QueryTriggerInteraction::Ignore)),
              ElementsAre("Rock", "Tree"));
  // Calls that leave the trigger choice at its default follow this setting. The explicit Collide
  // below overrides it, and mask 0 leaves out Rock on 8 and Tree on 9.
  world.queriesHitTriggers = false;
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 2.f)), ElementsAre("Rock", "Tree"));
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 2.f, LayerMask::Of(0), QueryTriggerInteraction::Collide)),
              ElementsAre("Zone"));
}

}  // namespace
}  // namespace engine
