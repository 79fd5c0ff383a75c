// Colliders without a body are brought up to date only when they move or their shape is said to
// have changed; the world still finds them wherever their transforms put them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/LayerMask.h"
#include "support/PhysicsFixture.h"

namespace {

using engine::Vec3;
using testsupport::ContactLog;

// Moves or reshapes colliders that have no Rigidbody and probes the world with small spheres to
// see where it now finds them. Near asks the fixture's world directly and includes triggers
// whatever the world's own setting is. A Step must come between a change and the probe.
class StandingColliders : public testsupport::PhysicsFixture {
 protected:
  std::vector<engine::Collider*> Near(Vec3 at, float radius = 0.1f) {
    std::vector<engine::Collider*> found;
    world.OverlapSphere(at, radius, found, engine::LayerMask::Everything(),
                        engine::QueryTriggerInteraction::Collide);
    return found;
  }
};

TEST_F(StandingColliders, FollowAParentThatMovesAndStayFoundWhereTheyStand) {
  engine::Object& tree = Place("Tree", {0.f, 0.f, 0.f});
  engine::SphereCollider& reach = Sphere("Reach", {0.f, 0.f, 0.f}, 1.f, true);
  // Both stand at the origin when joined, so the child lies on its parent.
  reach.object().SetParent(&tree, false);
  engine::SphereCollider& rock = Sphere("Rock", {10.f, 0.f, 0.f}, 1.f);
  Step();
  EXPECT_EQ(Near({0.f, 0.f, 0.f}), std::vector<engine::Collider*>{&reach});

  // The child's own transform is left alone; its world position changes through the parent.
  tree.transform().SetPosition({5.f, 0.f, 0.f});
  Step();
  EXPECT_TRUE(Near({0.f, 0.f, 0.f}).empty());
  EXPECT_EQ(Near({5.f, 0.f, 0.f}), std::vector<engine::Collider*>{&reach});
  EXPECT_EQ(Near({10.f, 0.f, 0.f}), std::vector<engine::Collider*>{&rock}) << "the one that stood still";

  // Steps in which nothing moves must not lose a collider or put it back at its old place.
  Step(3);
  EXPECT_EQ(Near({5.f, 0.f, 0.f}), std::vector<engine::Collider*>{&reach});
}

TEST_F(StandingColliders, AShapeChangedInPlaceCountsOnceItIsSaidToHave) {
  engine::SphereCollider& rock = Sphere("Rock", {0.f, 0.f, 0.f}, 1.f);
  Step();
  EXPECT_TRUE(Near({2.5f, 0.f, 0.f}).empty());
  rock.radius = 3.f;
  // The radius is a plain field, so writing it announces nothing. Before the change the probe at
  // 2.5 reaches in to 2.4, outside radius 1; with radius 3 it lies inside.
  rock.ShapeChanged();
  Step();
  EXPECT_EQ(Near({2.5f, 0.f, 0.f}), std::vector<engine::Collider*>{&rock});
}

TEST_F(StandingColliders, ABodyWalkingIntoAStandingTriggerEntersAndLeaves) {
  Record(Sphere("Zone", {3.f, 0.f, 0.f}, 1.f, true).object());
  engine::Object& walker = Body("Walker", {0.f, 0.f, 0.f});
  Step(5);
  EXPECT_TRUE(Take().empty());
  // Set straight onto the zone's centre, so the pair meets within one step although the zone
  // itself never moved.
  walker.transform().SetPosition({3.f, 0.f, 0.f});
  Step();
  EXPECT_EQ(Take(), (ContactLog{"Zone enter Walker", "Walker enter Zone"}));
  walker.transform().SetPosition({0.f, 0.f, 0.f});
  Step();
  EXPECT_EQ(Take(), (ContactLog{"Zone exit Walker", "Walker exit Zone"}));
}

}  // namespace
