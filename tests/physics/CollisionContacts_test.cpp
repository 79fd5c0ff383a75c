// Collisions between solid colliders: a kinematic body against a wall, its contact points, normals and
// relative velocity, and the pairs that never collide.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::PhysicsFixture;
using testsupport::StepMover;

using CollisionContactsTest = PhysicsFixture;

// Two tests drive bodies with StepMover, a fixed move per physics step, and then check the shared
// log for which reports came and in what order. The Collision records kept by each ContactRecorder
// supply the geometry and velocities. The expected numbers rest on a body of radius 0.5 and a step
// of 0.02 s. Take hands over the log and leaves it empty, so each stage sees just its own reports.
TEST_F(CollisionContactsTest, AKinematicBodyPushedIntoAWallCollidesStaysAndLeaves) {
  auto& wallRecorder = Record(Box("Wall", {2.f, 0.f, 0.f}, {1.f, 4.f, 4.f}).object());  // near face at x = 1.5
  Object& body = Body("Body", {0.f, 0.f, 0.f});
  auto& bodyRecorder = *body.GetComponent<testsupport::ContactRecorder>();
  auto& mover = body.AddComponent<StepMover>();
  mover.step = {0.3f, 0.f, 0.f};
  Step(3);  // x = 0.9: 0.1 short of the wall
  EXPECT_THAT(Take(), IsEmpty());
  Step();  // x = 1.2: 0.2 into the wall
  EXPECT_THAT(Take(), ElementsAre("Wall collision enter Body", "Body collision enter Wall"));

  ASSERT_EQ(bodyRecorder.collisions.size(), 1u);
  const Collision& hit = bodyRecorder.collisions[0];
  EXPECT_EQ(hit.collider->name(), "Wall");
  EXPECT_EQ(hit.thisCollider, body.GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody(), nullptr);
  ASSERT_GE(hit.contactCount, 1);
  EXPECT_NEAR(glm::distance(hit.GetContact(0).normal, Vec3(-1.f, 0.f, 0.f)), 0.f, 1e-3f);  // from the wall out
  EXPECT_NEAR(hit.GetContact(0).separation, -0.2f, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.x, 1.6f, 1e-3f);  // midway between the two surfaces
  EXPECT_NEAR(glm::distance(hit.relativeVelocity, Vec3(15.f, 0.f, 0.f)), 0.f, 1e-3f);  // 0.3 units in 0.02 s
  // A pair gives two mirrored records. The normal points from the other collider towards the
  // receiver, and the relative velocity is the receiver's own minus the other's, here 0 - 15 =
  // -15. Both hit and seenByWall refer into the recorders' vectors, so they are read before the
  // next Step can add records.
  const Collision& seenByWall = wallRecorder.collisions[0];
  EXPECT_NEAR(glm::distance(seenByWall.GetContact(0).normal, Vec3(1.f, 0.f, 0.f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(seenByWall.relativeVelocity, Vec3(-15.f, 0.f, 0.f)), 0.f, 1e-3f);
  EXPECT_EQ(seenByWall.rigidbody(), body.GetComponent<Rigidbody>());

  mover.step = Vec3(0.f);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Wall collision stay Body", "Body collision stay Wall"));
  EXPECT_NEAR(glm::length(bodyRecorder.collisions.back().relativeVelocity), 0.f, 1e-4f);

  // Back from x = 1.2 to 0.7: the body's surface is then at 1.2, 0.3 clear of the wall.
  mover.step = {-0.5f, 0.f, 0.f};
  Step();
  EXPECT_THAT(Take(), ElementsAre("Wall collision exit Body", "Body collision exit Wall"));
  EXPECT_EQ(bodyRecorder.collisions.back().contactCount, 0);
}

TEST_F(CollisionContactsTest, TwoSolidsWithoutABodyNeverCollideEvenWhenOneIsMovedIntoTheOther) {
  Record(Box("Rock", {}, Vec3(1.f)).object());
  auto& other = Box("Tree", {3.f, 0.f, 0.f}, Vec3(1.f));
  Record(other.object());
  Step();
  // Rock ends at x = 0.5 and Tree now starts at 0, so they overlap by half a unit with no
  // Rigidbody on either side.
  other.transform().SetPosition({0.5f, 0.f, 0.f});
  Step(2);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(CollisionContactsTest, TwoBodiesCollideWithTheirOwnVelocities) {
  Object& left = Body("Left", {-1.f, 0.f, 0.f});
  Object& right = Body("Right", {1.f, 0.f, 0.f});
  left.AddComponent<StepMover>().step = {0.2f, 0.f, 0.f};
  right.AddComponent<StepMover>().step = {-0.2f, 0.f, 0.f};
  Step(3);  // from x = ±1 to ±0.4: overlapping by 0.2
  EXPECT_THAT(Take(), ElementsAre("Left collision enter Right", "Right collision enter Left"));
  const Collision& c = left.GetComponent<testsupport::ContactRecorder>()->collisions.at(0);
  // Each moves 0.2 units in 0.02 s, which is 10 units a second, so Left sees 10 - (-10) = 20.
  EXPECT_NEAR(glm::distance(c.relativeVelocity, Vec3(20.f, 0.f, 0.f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(c.GetContact(0).normal, Vec3(-1.f, 0.f, 0.f)), 0.f, 1e-3f);
}

}  // namespace
}  // namespace engine
