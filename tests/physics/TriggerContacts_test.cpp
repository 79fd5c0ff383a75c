// Trigger contacts: enter, stay and exit over steps; exits when a collider is disabled, deactivated or
// destroyed; which pairs report; the order of reports; handlers that change the world as they run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/PhysicsFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::ContactLog;
using testsupport::PhysicsFixture;
using testsupport::StepMover;

using TriggerContactsTest = PhysicsFixture;

// Runs physics steps over trigger pairs and compares the log that the recorders write, one line
// for each side that hears a report. Contacts are followed between steps: a new overlap enters, a
// lasting one stays and a lost one exits, while disabling or deactivating a side ends its contact
// at once, outside a step. The tables vary how a contact ends, which pairs may report, and how
// near two shapes must be. The last tests let handlers change the world in the middle of the
// reports.
TEST_F(TriggerContactsTest, ABodyMovingThroughATriggerEntersOnceStaysWhileInsideAndExitsOnce) {
  Record(Box("Zone", {}, Vec3(2.f), true).object());  // spans x from -1 to 1
  Object& body = Body("Body", {-2.f, 0.f, 0.f});      // radius 0.5: inside while x is within (-1.5, 1.5)
  body.AddComponent<StepMover>().step = {0.4f, 0.f, 0.f};
  std::vector<ContactLog> steps;  for (int i = 0; i < 10; ++i) {
    Step();
    steps.push_back(Take());
  }
  // After steps[i] the body is at -2 + 0.4 * (i + 1): -1.6 is outside, -1.2 enters, 1.2 at i = 7
  // is the last place inside, and 1.6 exits.
  EXPECT_THAT(steps[0], IsEmpty());
  EXPECT_THAT(steps[1], ElementsAre("Zone enter Body", "Body enter Zone"));
  for (int i = 2; i <= 7; ++i) EXPECT_THAT(steps[i], ElementsAre("Zone stay Body", "Body stay Zone")) << "step " << i;
  EXPECT_THAT(steps[8], ElementsAre("Zone exit Body", "Body exit Zone"));
  EXPECT_THAT(steps[9], IsEmpty());
  // The ended pair must also be gone from the world's own list, not merely silent.
  EXPECT_EQ(world.contactCount(), 0u);
}

// One way to end an open contact. The reports are split by time because some actions end it during
// the call and others at the end of the next frame.
struct Ending {
  std::string name;
  std::function<void(Runtime&, Object& body)> act;
  ContactLog atOnce;     // reports during the action
  ContactLog nextFrame;  // reports of the next frame (deferred destruction ends the frame)
};

class TriggerEndings : public PhysicsFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndings, OpenContactsEndWithAnExitToTheSidesStillActive) {
  const Ending& e = GetParam();
  Record(Box("Zone", {}, Vec3(2.f), true).object());
  Object& body = Body("Body", {});
  Step(2);
  // Drops the enter and stay reports of the two steps above, leaving an open contact and an empty
  // log.
  Take();
  e.act(runtime, body);
  EXPECT_EQ(Take(), e.atOnce);
  Step();
  EXPECT_EQ(Take(), e.nextFrame);
  // One more step shows that the exit is not reported a second time.
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

// Disabling the collider leaves its object active, so both sides hear the exit. A deactivated or
// destroyed object hears nothing and the zone alone reports. Destroying just the collider expects
// the zone's exit alone as well.
INSTANTIATE_TEST_SUITE_P(
    Endings, TriggerEndings,
    ::testing::Values(
        Ending{"ColliderDisabled", [](Runtime&, Object& b) { b.GetComponent<Collider>()->SetEnabled(false); },
               {"Zone exit Body", "Body exit Zone"}, {}},
        Ending{"ObjectDeactivated", [](Runtime&, Object& b) { b.SetActive(false); }, {"Zone exit Body"}, {}},
        Ending{"ParentDeactivated",
               [](Runtime& r, Object& b) {
                 Object& parent = r.CreateObject("Parent");
                 // The body's own active flag is not touched; it goes inactive through its parent,
                 // and the contact ends in the same way.
                 b.SetParent(&parent);
                 parent.SetActive(false);
               },
               {"Zone exit Body"}, {}},
        // Destruction waits for the end of the frame: the frame's physics step still sees the pair.
        Ending{"ObjectDestroyed", [](Runtime& r, Object& b) { r.Destroy(b); }, {},
               {"Zone stay Body", "Body stay Zone", "Zone exit Body"}},
        Ending{"ColliderDestroyed", [](Runtime& r, Object& b) { r.Destroy(*b.GetComponent<Collider>()); }, {},
               {"Zone stay Body", "Body stay Zone", "Zone exit Body"}},
        Ending{"ObjectDestroyedAtOnce", [](Runtime& r, Object& b) { r.DestroyImmediate(b); }, {"Zone exit Body"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerContactsTest, AColliderThatReturnsEntersAgain) {
  Record(Box("Zone", {}, Vec3(2.f), true).object());
  Object& body = Body("Body", {});
  Step();
  // Deactivating ends the contact at once, so the return counts as a fresh enter and not a stay.
  // The Take below discards that exit report.
  body.SetActive(false);
  body.SetActive(true);
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("Zone enter Body", "Body enter Zone"));
}

// What each of two overlapping colliders is, and whether the pair should report.
struct PairCase {
  std::string name;
  bool firstTrigger, firstBody, secondTrigger, secondBody;
  bool reported;
};

class TriggerPairs : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, ReportWhenTheRuleSays) {
  const PairCase& c = GetParam();
  for (auto [name, trigger, body] : {std::tuple{"First", c.firstTrigger, c.firstBody},
                                     std::tuple{"Second", c.secondTrigger, c.secondBody}}) {
    // Both spheres stand at the origin, so they certainly overlap and the rule alone decides the
    // result.
    Object& o = Sphere(name, {}, 1.f, trigger).object();
    if (body) o.AddComponent<Rigidbody>();
    Record(o);
  }
  Step();
  // Both objects are recorded, so a reported pair writes two lines, whether as a trigger or as a
  // collision.
  EXPECT_EQ(log.size(), c.reported ? 2u : 0u);
}

// In each row the pair reports exactly when at least one side has a Rigidbody. Triggers and solids
// do not differ in that.
INSTANTIATE_TEST_SUITE_P(Rule, TriggerPairs,
                         ::testing::Values(PairCase{"TriggerAndSolidWithoutBodies", true, false, false, false, false},
                                           PairCase{"TwoTriggersWithoutBodies", true, false, true, false, false},
                                           PairCase{"TwoTriggersOneWithABody", true, true, true, false, true},
                                           PairCase{"TriggerWithABodyAndASolid", true, true, false, false, true},
                                           PairCase{"TwoSolidsWithoutBodies", false, false, false, false, false},
                                           PairCase{"TwoSolidsOneWithABody", false, false, false, true, true}),
                         [](const auto& info) { return info.param.name; });

// Trigger pairs of spheres, capsules and boxes are told apart exactly, just inside and just outside.
struct OverlapCase {
  std::string name;
  std::function<void(Object&)> body;  // on a body at the origin
  std::function<void(Object&)> zone;  // on a trigger placed and turned below
  Vec3 zoneAt;
  Vec3 zoneTurn;  // Euler degrees
  bool overlaps;
};

void TriggerSphere(Object& o) { o.AddComponent<SphereCollider>().isTrigger = true; }
void TriggerBox(Object& o) {
  auto& b = o.AddComponent<BoxCollider>();
  b.size = Vec3(2.f);
  b.isTrigger = true;
}
// The direction is captured by value, since the returned function runs long after this call has
// ended.
std::function<void(Object&)> TriggerCapsule(CapsuleDirection direction) {
  return [direction](Object& o) {
    auto& c = o.AddComponent<CapsuleCollider>();
    c.direction = direction;
    c.isTrigger = true;
  };
}

class TriggerOverlaps : public PhysicsFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TriggerOverlaps, ReportExactlyWhenTheShapesMeet) {
  const OverlapCase& c = GetParam();
  Object& body = Place("Body", {});
  Object& zone = Place("Zone", c.zoneAt);
  // The turn is set before the shapes are added. A case may also turn the body itself inside its
  // own function.
  zone.transform().SetEulerAngles(c.zoneTurn);
  {
    Runtime::Batch batch(runtime);
    c.body(body);
    // Both shapes are triggers, and without a body on one side such a pair would not report at
    // all.
    body.AddComponent<Rigidbody>();
    c.zone(zone);
  }
  // Just the zone gets a recorder, so a meeting gives one line here instead of two.
  Record(zone);
  Step();
  EXPECT_EQ(log.size(), c.overlaps ? 1u : 0u);
}

// Distance from the centre of a box of side 2 to its edge once it is turned 45 degrees.
const float kDiagonal = std::sqrt(2.f);

// Each gap lies 0.05 or 0.03 to either side of touching, except at the corner. There the box
// corner is at 0.3 on each axis, sqrt(0.27) or about 0.52 from the sphere's centre and so just
// beyond its radius of 0.5, although the bounds overlap. Crossed capsules touch at 0.5 + 0.5 = 1,
// and a box beside a turned box at 1 + sqrt(2).
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerOverlaps,
    ::testing::Values(
        OverlapCase{"SphereTouchingABoxFace", TriggerSphere, TriggerBox, {1.45f, 0.f, 0.f}, {}, true},
        OverlapCase{"SphereShortOfABoxFace", TriggerSphere, TriggerBox, {1.55f, 0.f, 0.f}, {}, false},
        OverlapCase{"SphereShortOfABoxCorner", TriggerSphere, TriggerBox, {1.3f, 1.3f, 1.3f}, {}, false},
        OverlapCase{"CapsuleTopInABox", TriggerCapsule(CapsuleDirection::Y), TriggerBox, {0.f, 1.95f, 0.f}, {}, true},
        OverlapCase{"CapsuleTopUnderABox", TriggerCapsule(CapsuleDirection::Y), TriggerBox, {0.f, 2.05f, 0.f}, {}, false},
        OverlapCase{"CapsuleSideOnATurnedBoxEdge", TriggerCapsule(CapsuleDirection::Y), TriggerBox,
                    {0.45f + kDiagonal, 0.f, 0.f}, {0.f, 45.f, 0.f}, true},
        OverlapCase{"CapsuleSideShortOfATurnedBoxEdge", TriggerCapsule(CapsuleDirection::Y), TriggerBox,
                    {0.55f + kDiagonal, 0.f, 0.f}, {0.f, 45.f, 0.f}, false},
        OverlapCase{"CrossedCapsulesJustMeeting", TriggerCapsule(CapsuleDirection::Y), TriggerCapsule(CapsuleDirection::X),
                    {0.f, 0.f, 0.95f}, {}, true},
        OverlapCase{"CrossedCapsulesJustApart", TriggerCapsule(CapsuleDirection::Y), TriggerCapsule(CapsuleDirection::X),
                    {0.f, 0.f, 1.05f}, {}, false},
        OverlapCase{"BoxOnATurnedBoxCorner", TriggerBox, TriggerBox, {0.95f + kDiagonal, 0.f, 0.f}, {0.f, 45.f, 0.f}, true},
        OverlapCase{"BoxShortOfATurnedBoxCorner", TriggerBox, TriggerBox, {1.05f + kDiagonal, 0.f, 0.f}, {0.f, 45.f, 0.f},
                    false},
        // Two ridges crossing at right angles, nearer than their bounds: only the cross of the two edges
        // tells them apart, each box's faces alone would let them meet.
        OverlapCase{"BoxRidgesCrossingJustApart",
                    [](Object& o) {
                      // Turned about X, the body has a ridge along x on top at sqrt(2). The zone,
                      // turned about Z, has one along z underneath, so the ridges cross and touch
                      // when the centres are 2 * sqrt(2) apart.
                      o.transform().SetEulerAngles({45.f, 0.f, 0.f});
                      TriggerBox(o);
                    },
                    TriggerBox, {0.f, 2.f * kDiagonal + 0.03f, 0.f}, {0.f, 0.f, 45.f}, false},
        OverlapCase{"BoxRidgesCrossing",
                    [](Object& o) {
                      // The same pose with the zone 0.06 lower, so the ridges now overlap by 0.03.
                      o.transform().SetEulerAngles({45.f, 0.f, 0.f});
                      TriggerBox(o);
                    },
                    TriggerBox, {0.f, 2.f * kDiagonal - 0.03f, 0.f}, {0.f, 0.f, 45.f}, true},
        OverlapCase{"SphereOnTheGround", TriggerSphere,
                    [](Object& o) { o.AddComponent<MeshCollider>().SetGround(GroundShape::Plane, {4.f, 0.f, 4.f}); },
                    {0.f, -0.45f, 0.f}, {}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerContactsTest, ABodyOnAChildObjectCountsForItsColliders) {
  Record(Box("Zone", {}, Vec3(2.f), true).object());
  Object& character = Place("Character", {});
  character.AddComponent<Rigidbody>();
  // The Rigidbody is on the parent and the collider on this child. The pair reports because of the
  // parent's body, yet the report names the child that holds the collider.
  Object& catcher = runtime.CreateObject("Catcher", &character);
  catcher.SetTag("Catcher");
  catcher.AddComponent<SphereCollider>().isTrigger = true;
  Step();
  EXPECT_THAT(Take(), ElementsAre("Zone enter Catcher"));
}

// Exits come before enters and enters before stays; within each, pairs go by the creation order of
// their colliders, wherever they stand and whatever order the broadphase finds them in.
TEST_F(TriggerContactsTest, ReportsFollowTheCreationOrderOfThePairs) {
  // Made as C, B, A but standing at x = 6, 3, 0, so sorting by place or by name would give a
  // different order from the one expected.
  Record(Box("C", {6.f, 0.f, 0.f}, Vec3(2.f), true).object());
  Record(Box("B", {3.f, 0.f, 0.f}, Vec3(2.f), true).object());
  Record(Box("A", {0.f, 0.f, 0.f}, Vec3(2.f), true).object());
  Object& first = Body("First", {0.f, 0.f, 0.f});
  Body("Second", {6.f, 0.f, 0.f});
  Step();
  // C was made first, so its pair leads, even though First was made before Second.
  EXPECT_THAT(Take(), ElementsAre("C enter Second", "Second enter C", "A enter First", "First enter A"));
  // First leaves A and enters B in one step while Second stays in C. C's pair is the oldest and
  // still comes last, because the kind of report is sorted before the creation order.
  first.transform().SetPosition({3.f, 0.f, 0.f});
  Step();
  EXPECT_THAT(Take(), ElementsAre("A exit First", "First exit A", "B enter First", "First enter B", "C stay Second",
                                  "Second stay C"));
}

TEST_F(TriggerContactsTest, AHandlerThatDeactivatesTheOtherObjectEndsTheContactOnce) {
  Record(Box("Zone", {}, Vec3(2.f), true).object()).then = [](const std::string& what, Collider& other) {
    // Deactivating the other object reports an exit from inside this enter, so the handler acts on
    // enter alone.
    if (what == "enter") other.object().SetActive(false);
  };
  Body("Body", {});
  Step();
  // The zone hears first; the body, gone by the time its turn comes, hears nothing.
  EXPECT_THAT(Take(), ElementsAre("Zone enter Body", "Zone exit Body"));
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerContactsTest, AHandlerThatDestroysObjectsAtOnceLeavesTheRestOfTheStepSound) {
  Record(Box("Zone", {}, Vec3(2.f), true).object()).then = [this](const std::string& what, Collider& other) {
    // The body is destroyed while its own enter is being reported and while the pair with Two
    // still waits for its turn.
    if (what == "enter") runtime.DestroyImmediate(other.object());
  };
  // The bodies stand 1.2 apart with radius 0.5 each, so both are in the zone but do not touch each
  // other, which would add collision reports.
  Body("One", {-0.6f, 0.f, 0.f});
  Body("Two", {0.6f, 0.f, 0.f});
  Step();
  EXPECT_THAT(Take(), ElementsAre("Zone enter One", "Zone exit One", "Zone enter Two", "Zone exit Two"));
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  // The zone's collider alone is left, so both destroyed bodies are gone from the world too.
  EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(TriggerContactsTest, ReportsReachEveryComponentOfTheObjectEnabledOrNot) {
  Object& zone = Box("Zone", {}, Vec3(2.f), true).object();
  Record(zone);
  // A second recorder on the same object, switched off. It still hears the enter, hence the
  // doubled line, and both of the zone's components report before the body's does.
  Record(zone).SetEnabled(false);
  Body("Body", {});
  Step();
  EXPECT_THAT(Take(), ElementsAre("Zone enter Body", "Zone enter Body", "Body enter Zone"));
}

}  // namespace
}  // namespace engine
