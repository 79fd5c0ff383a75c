// The quadratic arc that item, animal and bullet flights follow.

#include "game/items/VectorMath.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  // Each axis is checked separately, so a failure names the component that is off.
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorMath, TriLerpClampsItsParameterToTheEnds) {
  const Vec3 p1{1, 2, 3}, p2{5, 9, -1}, p3{-4, 0, 6};
  // Without clamping, a parameter of -1 would run far past the start: x would be 4 * 1 - 4 * 5 - 4
  // = -20 instead of 1.
  ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, -1.f), p1);
  ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, 0.f), p1);
  ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, 1.f), p3);
  ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, 2.f), p3);
}

TEST(VectorMath, TriLerpAtTheMiddlePassesHalfwayBetweenTheControlPointAndTheChordsMiddle) {
  const Vec3 p1{0, 0, 0}, p2{2, 4, 0}, p3{4, 0, 2};
  // The chord's middle is (2, 0, 1), so the arc passes through (2, 2, 0.5), half as high as its
  // control point.
  const Vec3 chordMiddle = (p1 + p3) * 0.5f;
  ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, 0.5f), (p2 + chordMiddle) * 0.5f);
  // And everywhere it is the Bernstein form.
  for (float u : {0.1f, 0.33f, 0.8f}) {
    ExpectNear(game::VectorMath::TriLerp(p1, p2, p3, u),
               (1 - u) * (1 - u) * p1 + 2 * u * (1 - u) * p2 + u * u * p3);
  }
}

TEST(VectorMath, TriLerpWithTheControlPointOnTheStartMovesStraightAndSlowAtFirst) {
  const Vec3 a{1, 0, 0}, b{1, 0, 10};
  for (float u : {0.25f, 0.5f, 0.75f}) {
    // With the control point on the start, the weights of the first two points add up to 1 - u *
    // u, leaving u * u for the end. A quarter of the way in time the point has moved 0.625 of the
    // 10 units, and at half time 2.5.
    ExpectNear(game::VectorMath::TriLerp(a, a, b, u), a + (b - a) * (u * u));
  }
}

}  // namespace
