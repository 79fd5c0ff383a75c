// Transforms: world values through a parent chain, reparenting, Euler angles, looking at a point.

#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Used on each component by itself, not on the distance. Near's failure text spells out 1e-4, so
// the two must change together.
constexpr float kTolerance = 1e-4f;

MATCHER_P(Near, expected, "is within 1e-4 of " + ::testing::PrintToString(glm::vec3(expected))) {
  const Vec3 d = glm::abs(arg - expected);
  *result_listener << "actual (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  // Strict comparisons also reject NaN: a NaN component compares false, so a broken transform
  // cannot pass as near.
  return d.x < kTolerance && d.y < kTolerance && d.z < kTolerance;
}

// Rotations are equal when they turn things alike (q and -q are the same rotation).
MATCHER_P(SameRotation, expected, "is the same rotation") {
  *result_listener << "angle between them " << Angle(arg, expected) << " degrees";
  // In degrees, unlike Near's tolerance.
  return Angle(arg, expected) < 0.01f;
}

class TransformTest : public ::testing::Test {
 protected:
  // Declared before the objects because members are initialised in declaration order: root needs
  // the runtime, and each later object needs its parent.
  Runtime runtime;
  Object& root = runtime.CreateObject("root");
  Object& child = runtime.CreateObject("child", &root);
  Object& grandchild = runtime.CreateObject("grandchild", &child);
};

// Scale applies first, then rotation, then translation, at each level. The child's (0, 0, 1) is
// doubled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  root.transform().SetLocalPosition({10.f, 0.f, 0.f});
  root.transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));  // +z turns to +x
  root.transform().SetLocalScale(Vec3(2.f));
  child.transform().SetLocalPosition({0.f, 0.f, 1.f});
  child.transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));
  child.transform().SetLocalScale({1.f, 3.f, 1.f});
  grandchild.transform().SetLocalPosition({0.f, 1.f, 1.f});

  EXPECT_THAT(child.transform().position(), Near(Vec3(12.f, 0.f, 0.f)));
  // In the child's space (0, 1, 1) scales to (0, 3, 1), turns to (1, 3, 0) and shifts to (1, 3,
  // 1). The root doubles that to (2, 6, 2), turns it to (2, 6, -2) and adds 10 to x.
  EXPECT_THAT(grandchild.transform().position(), Near(Vec3(12.f, 6.f, -2.f)));
  EXPECT_THAT(grandchild.transform().rotation(), SameRotation(Euler(0.f, 180.f, 0.f)));
  EXPECT_THAT(grandchild.transform().forward(), Near(Vec3(0.f, 0.f, -1.f)));
  EXPECT_THAT(grandchild.transform().lossyScale(), Near(Vec3(2.f, 6.f, 2.f)));
  // The child turns (1, 0, 0) to (0, 0, -1), which cancels its own offset of (0, 0, 1), so the
  // point lands on the root's origin.
  EXPECT_THAT(child.transform().TransformPoint({1.f, 0.f, 0.f}), Near(Vec3(10.f, 0.f, 0.f)));

  // Moving a parent moves the cached world values of everything under it.
  root.transform().SetLocalPosition({0.f, 5.f, 0.f});
  // The reads above have already produced world values, so a stale one would show here. The root
  // moved by (-10, 5, 0), and (12, 6, -2) moves with it.
  EXPECT_THAT(grandchild.transform().position(), Near(Vec3(2.f, 11.f, -2.f)));
}

// World setters must store local values that undo the parent's pose. The position is checked after
// SetRotation, so turning the child must not shift it either.
TEST_F(TransformTest, SettingWorldValuesUnderARotatedScaledParent) {
  root.transform().SetLocalPosition({1.f, 2.f, 3.f});
  root.transform().SetLocalRotation(Euler(30.f, 45.f, 10.f));
  root.transform().SetLocalScale({2.f, 2.f, 2.f});

  child.transform().SetPosition({-4.f, 7.f, 0.5f});
  child.transform().SetRotation(Euler(0.f, 0.f, 90.f));
  EXPECT_THAT(child.transform().position(), Near(Vec3(-4.f, 7.f, 0.5f)));
  EXPECT_THAT(child.transform().rotation(), SameRotation(Euler(0.f, 0.f, 90.f)));
  // The stored local position has to be the world position seen from the root, with its
  // translation, rotation and scale all undone.
  EXPECT_THAT(root.transform().InverseTransformPoint(child.transform().position()),
              Near(child.transform().localPosition()));
}

// The child's uneven scale and the root's turn make the order matter: the inverse has to undo the
// steps in reverse, parent first.
TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint) {
  child.transform().SetLocalPosition({3.f, -1.f, 2.f});
  child.transform().SetLocalRotation(Euler(10.f, 200.f, -35.f));
  child.transform().SetLocalScale({1.f, 0.5f, 4.f});
  root.transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));
  for (const Vec3 p : {Vec3(0.f), Vec3(1.f, 2.f, 3.f), Vec3(-5.f, 0.25f, 8.f)})
    EXPECT_THAT(child.transform().InverseTransformPoint(child.transform().TransformPoint(p)), Near(p));
  EXPECT_THAT(root.transform().InverseTransformPoint({0.f, 0.f, 2.f}), Near(Vec3(-2.f, 0.f, 0.f)))
      << "a point ahead in the world lies to the left of a root turned right";
}

// The second argument picks what survives: true recomputes the local values so that the world pose
// holds, false keeps the local values and lets the world pose change.
TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  Object& basket = runtime.CreateObject("basket");
  basket.transform().SetLocalPosition({5.f, 0.f, 0.f});
  basket.transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));
  basket.transform().SetLocalScale(Vec3(2.f));
  Object& apple = runtime.CreateObject("apple");
  apple.transform().SetLocalPosition({5.f, 0.f, 2.f});
  apple.transform().SetLocalRotation(Euler(0.f, 45.f, 0.f));

  apple.SetParent(&basket, true);
  EXPECT_THAT(apple.transform().position(), Near(Vec3(5.f, 0.f, 2.f)));
  EXPECT_THAT(apple.transform().rotation(), SameRotation(Euler(0.f, 45.f, 0.f)));
  EXPECT_THAT(apple.transform().lossyScale(), Near(Vec3(1.f)));
  // The apple is (0, 0, 2) from the basket. Undoing the 90 degree turn gives (-2, 0, 0), and
  // halving for the scale of 2 gives (-1, 0, 0).
  EXPECT_THAT(apple.transform().localPosition(), Near(Vec3(-1.f, 0.f, 0.f)));
  EXPECT_EQ(apple.parent(), &basket);

  apple.SetParent(nullptr, false);
  EXPECT_THAT(apple.transform().position(), Near(Vec3(-1.f, 0.f, 0.f))) << "the local values are kept";
  // Half size was needed to keep a world scale of 1 under a basket of scale 2. It stays when the
  // parent goes.
  EXPECT_THAT(apple.transform().localScale(), Near(Vec3(0.5f)));
  EXPECT_EQ(apple.parent(), nullptr);

  apple.SetParent(&basket, false);
  // The same local values under the same basket lead back to the first world position, so the
  // round trip loses nothing.
  EXPECT_THAT(apple.transform().position(), Near(Vec3(5.f, 0.f, 2.f)));
}

// Either call would close a loop in the parent chain. The refusal must also leave the tree
// unchanged, which the two parent checks confirm.
TEST_F(TransformTest, SetParentRefusesADescendant) {
  EXPECT_THROW(root.SetParent(&grandchild), std::logic_error);
  EXPECT_THROW(root.SetParent(&root), std::logic_error);
  EXPECT_EQ(grandchild.parent(), &child);
  EXPECT_EQ(root.parent(), nullptr);
}

// The last case pins the order: with y applied first, up would stay up and the z turn would then
// leave it along -x, not forward.
TEST(Euler, RotatesAboutZThenXThenY) {
  EXPECT_THAT(Euler(0.f, 90.f, 0.f) * kForward, Near(kRight));
  EXPECT_THAT(Euler(90.f, 0.f, 0.f) * kForward, Near(-kUp)) << "a positive x angle pitches down";
  EXPECT_THAT(Euler(0.f, 0.f, 90.f) * kRight, Near(kUp));
  // z first, y last: rolled up turns to the right, and then the heading turns it forward.
  EXPECT_THAT(Euler(0.f, 90.f, 90.f) * kUp, Near(kForward));
}

class EulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

// Near compares plain numbers, so an angle of 0 read back as 360 would fail. The values therefore
// stay in the form EulerAngles returns: y and z from 0 to below 360, x within 80 degrees of level,
// as 350 or 300 when negative.
TEST_P(EulerRoundTrip, AnglesReadBackAsTheyWereSet) {
  const Vec3 degrees = GetParam();
  EXPECT_THAT(EulerAngles(Euler(degrees)), Near(degrees));
}

INSTANTIATE_TEST_SUITE_P(Euler, EulerRoundTrip,
                         ::testing::Values(Vec3(0.f), Vec3(0.f, 90.f, 0.f), Vec3(30.f, 45.f, 60.f),
                                           Vec3(350.f, 10.f, 20.f), Vec3(45.f, 270.f, 180.f),
                                           Vec3(80.f, 120.f, 300.f), Vec3(300.f, 359.f, 1.f)));

// Different angles can describe one rotation, so only the rotations are compared. (120, 10, 0)
// equals (60, 190, 180), for example. At x of 90 or 270 the y and z turns share an axis, and their
// separate values cannot be recovered.
TEST(Euler, AnglesOutsideTheReadRangeGiveTheSameRotation) {
  for (const Vec3 degrees : {Vec3(-30.f, 400.f, -90.f), Vec3(120.f, 10.f, 0.f), Vec3(90.f, 30.f, 0.f),
                             Vec3(270.f, 0.f, 45.f)})
    EXPECT_THAT(Euler(EulerAngles(Euler(degrees))), SameRotation(Euler(degrees)))
        << degrees.x << ", " << degrees.y << ", " << degrees.z;
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
  root.transform().SetLocalRotation(Euler(0.f, 90.f, 0.f));
  child.transform().SetLocalPosition({0.f, 0.f, 1.f});  // world (1, 0, 0)
  // The direction from (1, 0, 0) is (3, 4, 4), given in world space. The root's 90 degree turn
  // would spoil the result if LookAt wrote it as a local rotation.
  const Vec3 target(4.f, 4.f, 4.f);
  child.transform().LookAt(target);
  const Vec3 toTarget = glm::normalize(target - child.transform().position());
  EXPECT_THAT(child.transform().forward(), Near(toTarget));
  // A level right vector also fits an upside-down pose, so the check on up.y is needed as well.
  EXPECT_NEAR(glm::dot(child.transform().right(), kUp), 0.f, kTolerance) << "no roll";
  EXPECT_GT(child.transform().up().y, 0.f);

  child.transform().LookAt(child.transform().position());  // no direction: left as it is
  EXPECT_THAT(child.transform().forward(), Near(toTarget));
  // Looking along kUp leaves no sideways direction to derive from it, so only forward is checked
  // and the roll is left open.
  child.transform().LookAt(child.transform().position() + Vec3(0.f, 3.f, 0.f));  // straight up
  EXPECT_THAT(child.transform().forward(), Near(kUp));
}

}  // namespace
}  // namespace engine
