// Bodies: moves at the next physics step, velocity as the step's displacement, and where colliders
// find their body.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using testsupport::PhysicsFixture;

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, MovePositionTakesEffectAtTheNextPhysicsStepAndSetsTheVelocity) {
  Object& o = Body("Body", {0.f, 0.f, 0.f});
  auto& body = *o.GetComponent<Rigidbody>();
  Step();
  body.MovePosition({1.f, 0.f, 0.f});
  body.MovePosition({0.5f, 0.f, 0.f});  // the last call wins
  body.MoveRotation(Euler(0.f, 90.f, 0.f));
  EXPECT_EQ(o.transform().position(), Vec3(0.f));
  Step();
  EXPECT_EQ(o.transform().position(), Vec3(0.5f, 0.f, 0.f));
  EXPECT_NEAR(Angle(o.transform().rotation(), Euler(0.f, 90.f, 0.f)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::distance(body.velocity(), Vec3(25.f, 0.f, 0.f)), 0.f, 1e-3f);  // 0.5 units in 0.02 s
  // The colliders were moved before the step's contacts and queries.
  EXPECT_TRUE(Physics::CheckSphere({0.9f, 0.f, 0.f}, 0.05f));
  Step();
  EXPECT_EQ(body.velocity(), Vec3(0.f));
}

TEST_F(RigidbodyTest, AVelocityIsMeasuredHoweverTheBodyWasMoved) {
  Object& o = Body("Body", {0.f, 0.f, 0.f});
  Step();
  o.transform().Translate({0.f, 0.f, -0.1f});
  Step();
  EXPECT_NEAR(glm::distance(o.GetComponent<Rigidbody>()->velocity(), Vec3(0.f, 0.f, -5.f)), 0.f, 1e-3f);
}

TEST_F(RigidbodyTest, CollidersBelongToTheNearestBodyAmongTheirParents) {
  Object& root = Place("Root", {});
  auto& rootBody = root.AddComponent<Rigidbody>();
  Object& arm = runtime.CreateObject("Arm", &root);
  Object& hand = runtime.CreateObject("Hand", &arm);
  auto& handCollider = hand.AddComponent<SphereCollider>();
  EXPECT_EQ(handCollider.attachedRigidbody(), &rootBody);
  auto& armBody = arm.AddComponent<Rigidbody>();
  EXPECT_EQ(handCollider.attachedRigidbody(), &armBody);
  hand.SetParent(nullptr);
  EXPECT_EQ(handCollider.attachedRigidbody(), nullptr);
}

TEST_F(RigidbodyTest, TwoTriggersMeetOnceOneGainsABodyAndPartWhenItLosesIt) {
  Record(Box("Pad", {}, Vec3(2.f), true).object());
  Object& crate = Box("Crate", {}, Vec3(1.f), true).object();
  Step();
  EXPECT_THAT(Take(), ::testing::IsEmpty());
  auto& body = crate.AddComponent<Rigidbody>();
  Step();
  EXPECT_EQ(Take(), testsupport::ContactLog{"Pad enter Crate"});
  runtime.Destroy(body);
  Step();  // the body goes at the end of this frame
  EXPECT_EQ(Take(), testsupport::ContactLog{"Pad stay Crate"});
  Step();
  EXPECT_EQ(Take(), testsupport::ContactLog{"Pad exit Crate"});
}

}  // namespace
}  // namespace engine
