// The cubic curve, the smoothing handles and the world/screen to interface conversions.

#include "game/items/GeometricFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/items/VectorMath.h"
#include "support/UiFixture.h"

namespace {

using engine::Vec3;

// Checks the curve and screen conversions as static calls and the handle builder through a
// component on a runtime object. A handle record has three points: the handle before, the point
// itself and the handle after, with the zero vector where an end point has no neighbour. The
// screen tests set a screen of 540 by 960 and a rectangle twice that size, so a pixel is two
// interface units, counted from the centre. Results are compared component by component.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GeometricFormula, TheCubicCurveIsTheBernsteinCubicAndClampsItsParameter) {
  const Vec3 p0{0, 0, 0}, p1{1, 3, 0}, p2{3, 3, 1}, p3{4, 0, 2};
  // A parameter of -1 is treated as 0 and 3 as 1, so the curve never runs on past its end points.
  ExpectNear(game::GeometricFormula::BezierFromula(p0, p1, p2, p3, -1.f), p0);
  ExpectNear(game::GeometricFormula::BezierFromula(p0, p1, p2, p3, 3.f), p3);
  // An uneven parameter shows up swapped weights: p0 counts for 0.7 cubed, 0.343, and p3 for only
  // 0.027.
  const float u = 0.3f, v = 1 - u;
  ExpectNear(game::GeometricFormula::BezierFromula(p0, p1, p2, p3, u),
             v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3);
  // The overload with three points is the quadratic curve and must agree with TriLerp.
  ExpectNear(game::GeometricFormula::BezierFromula(p0, p1, p2, u), game::VectorMath::TriLerp(p0, p1, p2, u));
}

class GeometricFormulaObject : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // Built from runtime, so it must stay declared after it.
  game::GeometricFormula& formula = runtime.CreateObject("Formula").AddComponent<game::GeometricFormula>();
};

TEST_F(GeometricFormulaObject, TwoPointsGetOneForwardAndOneBackHandleAtThreeTenthsOfTheSegment) {
  const std::vector<Vec3> points{{0, 0, 0}, {10, 0, 0}};
  const auto records = formula.BezierList_MakeHandler(points);
  ASSERT_EQ(records.size(), 2u);
  ExpectNear(records[0].points[0], Vec3(0.f));
  ExpectNear(records[0].points[1], points[0]);
  // handlerPerc is left at its default here: 0.3 of the length 10 puts one handle at 3 and the
  // other at 10 - 3 = 7.
  ExpectNear(records[0].points[2], {3, 0, 0});
  ExpectNear(records[1].points[0], {7, 0, 0});
  ExpectNear(records[1].points[1], points[1]);
  ExpectNear(records[1].points[2], Vec3(0.f));
}

TEST_F(GeometricFormulaObject, AMiddlePointsHandlesLieOnTheBisectorScaledByEachLeg) {
  formula.handlerPerc = 0.5f;
  const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 2}};
  const auto records = formula.BezierList_MakeHandler(points);
  ASSERT_EQ(records.size(), 3u);
  // The legs run along x and then z, so their bisector is (1, 0, 1) normalised. Both handles lie
  // on this line, but each takes the length of its own leg: 4 * 0.5 = 2 before the point and 2 *
  // 0.5 = 1 after it.
  const Vec3 dir = glm::normalize(Vec3(1, 0, 1));
  ExpectNear(records[1].points[0], points[1] - dir * 4.f * 0.5f);
  ExpectNear(records[1].points[2], points[1] + dir * 2.f * 0.5f);
}

TEST_F(GeometricFormulaObject, NoPointsGiveNoRecordsAndRepeatedPointsGiveNoNaN) {
  EXPECT_TRUE(formula.BezierList_MakeHandler({}).empty());
  // The first leg has length zero, and normalising it without a check would divide by zero and
  // spread NaN into the handles.
  const std::vector<Vec3> points{{1, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  for (const auto& record : formula.BezierList_MakeHandler(points)) {
    for (const Vec3& p : record.points) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
  }
}

TEST(GeometricFormulaScreen, APointAtTheViewsCentreIsAtTheRectanglesCentre) {
  testsupport::ScreenSize screen{540, 960};
  engine::Runtime runtime;
  engine::Object& o = runtime.CreateObject("Camera");
  // WorldToScreen is given no camera, so the one to use is marked by its tag.
  o.SetTag("MainCamera");
  o.transform().SetPosition({0, 10, -10});
  o.transform().SetEulerAngles({45, 0, 0});
  o.AddComponent<engine::Camera>();
  auto& rect = runtime.CreateObject("Rect").AddComponent<engine::RectTransform>();
  rect.sizeDelta = {1080, 1920};
  // Every point straight ahead of the camera projects to the middle of the view, so the distance
  // of 7 does not affect the result.
  const Vec3 ahead = o.transform().position() + o.transform().forward() * 7.f;
  ExpectNear(game::GeometricFormula::WorldToScreen(ahead, rect), Vec3(0.f));
}

TEST(GeometricFormulaScreen, PixelsMapOntoARectangleCoveringTheScreenAroundItsCentre) {
  testsupport::ScreenSize screen{540, 960};
  engine::Runtime runtime;
  auto& rect = runtime.CreateObject("Rect").AddComponent<engine::RectTransform>();
  rect.sizeDelta = {1080, 1920};
  ExpectNear(game::GeometricFormula::ScreenToViewPort_anchorPosition(rect, {0, 0, 5}), {-540, -960, 5});
  ExpectNear(game::GeometricFormula::ScreenToViewPort_anchorPosition(rect, {270, 480, 0}), {0, 0, 0});
  // 240 of 960 pixels is 0.25 of the height; less 0.5 for the centre and times 1920 this gives
  // -480. The first check shows that z passes through unchanged.
  ExpectNear(game::GeometricFormula::ScreenToViewPort_anchorPosition(rect, {540, 240, 0}), {540, -480, 0});
}

}  // namespace
