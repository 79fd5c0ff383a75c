// Rect transform layout: anchors, pivots, stretching, nesting, scale and rotation, at two screen sizes.

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testsupport::ExpectRect;
using testsupport::Placement;

// Checks how anchors, pivots, offsets and sizes become pixel rectangles, how points convert
// between world, screen and canvas, and how the canvas chooses its scale. The table of layouts
// runs through the parameterised Layout fixture at two screen sizes, while RectTransformTest holds
// the cases with nesting, rotation or a camera. Screen coordinates start at the bottom left, with
// y pointing up.
struct LayoutCase {
  const char* name;
  Placement placement;
  Rect onReferenceScreen;  // pixels on 1080 × 1920
};

// A placement lists lower anchor, upper anchor, pivot, position and size delta. The delta is added
// to the span between the anchors: StretchWithInsets is 1080 - 40 = 1040 wide. In
// OffCentrePivotMoves the pivot lands on (640, 960); a quarter of the 200 width lies to its left
// and three quarters of the 400 height below it, so the lower corner is (590, 660).
const LayoutCase kLayouts[] = {
    {"CentredBox", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {{440, 910}, {640, 1010}}},
    {"TopLeftCornerWithOffset", {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}}, {{20, 1840}, {120, 1890}}},
    {"BottomRightPivot", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 200}}, {{770, 10}, {1070, 210}}},
    {"StretchWithInsets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {{20, 20}, {1060, 1900}}},
    {"TopStrip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}, {{0, 1770}, {1080, 1920}}},
    {"OffCentrePivotMoves", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 0}, {200, 400}}, {{590, 660}, {790, 1060}}},
};

class Layout : public testsupport::UiFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The canvas is made for 1080 × 1920; on 540 × 960 everything is half as large, in the same places.
TEST_P(Layout, PlacesRectanglesByAnchorsAndPivotScaledToTheScreen) {
  const auto [width, height] = GetParam();
  testsupport::ScreenSize size(width, height);
  // Both screens have the reference's proportions, so the width ratio alone gives the scale: 540 /
  // 1080 = 0.5.
  const float scale = static_cast<float>(width) / 1080.f;
  engine::Canvas& canvas = CreateCanvas();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), scale);
  for (const LayoutCase& c : kLayouts) {
    engine::RectTransform& rt = CreateElement(canvas.object(), c.name, c.placement);
    const Rect expected{c.onReferenceScreen.min * scale, c.onReferenceScreen.max * scale};
    ExpectRect(rt.screenRect(), expected, c.name);
    EXPECT_TRUE(rt.ContainsScreenPoint(expected.center())) << c.name;
    // Vec2(1.f) moves the point one pixel right and up from the upper corner, just outside the
    // rectangle.
    EXPECT_FALSE(rt.ContainsScreenPoint(expected.max + Vec2(1.f))) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(RectTransform, Layout, ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}),
                         [](const auto& info) {
                           // Names each instance by its screen, such as 540x960.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

class RectTransformTest : public testsupport::UiFixture {};

TEST_F(RectTransformTest, AChildFollowsItsParentsRectangleAndScale) {
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& parent = CreateElement(canvas.object(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
  // Anchors and pivot at (1, 1) put the badge's upper right corner on the panel's, at (740, 1160).
  engine::RectTransform& child = CreateElement(parent.object(), "Badge", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
  ExpectRect(child.screenRect(), {{640, 1060}, {740, 1160}}, "unscaled");
  // The panel shrinks about its centred pivot, which moves the shared corner to (640, 1060). The
  // badge inherits the scale and becomes 50 pixels wide, from 590 to 640.
  parent.transform().SetLocalScale({0.5f, 0.5f, 1.f});
  ExpectRect(parent.screenRect(), {{440, 860}, {640, 1060}}, "scaled parent");
  ExpectRect(child.screenRect(), {{590, 1010}, {640, 1060}}, "child of a scaled parent");
}

TEST_F(RectTransformTest, ARotatedRectangleCatchesPointsInItsTurnedShape) {
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& bar = CreateElement(canvas.object(), "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
  // A quarter turn about the centre makes the bar 40 wide and 400 tall. The point (540, 1100) is
  // inside only once it is turned, and (700, 960) only while it is not.
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(bar.ContainsScreenPoint({540, 1100}));
  EXPECT_FALSE(bar.ContainsScreenPoint({700, 960}));
  ExpectRect(bar.screenRect(), {{520, 760}, {560, 1160}}, "turned bounds");
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
  testsupport::ScreenSize size(540, 960);
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& area = CreateElement(canvas.object(), "Area", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 300}});
  // The area's pivot sits at (100, 200) canvas units, which is (50, 100) pixels at half scale.
  const auto local = area.ScreenToLocalPoint({150, 150});
  ASSERT_TRUE(local.has_value());
  // The point is (100, 50) pixels from the pivot, and dividing by the scale of 0.5 gives (200,
  // 100).
  EXPECT_NEAR(local->x, 200.f, 1e-3f);
  EXPECT_NEAR(local->y, 100.f, 1e-3f);

  engine::RectTransform& marker = CreateElement(area.object(), "Marker", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
  // The marker is nested under a half-scale canvas, so the pixels must be converted to its
  // parent's space and back without drifting.
  marker.SetScreenPosition({200, 300});
  EXPECT_NEAR(marker.screenPosition().x, 200.f, 1e-3f);
  EXPECT_NEAR(marker.screenPosition().y, 300.f, 1e-3f);

  // A zero scale has no inverse, so no local point exists and the result is empty.
  area.transform().SetLocalScale({0.f, 0.f, 1.f});
  EXPECT_FALSE(area.ScreenToLocalPoint({150, 150}).has_value());
}

TEST_F(RectTransformTest, StretchFillsTheParentAndSizeCanBeSetAgainstTheAnchors) {
  engine::Canvas& canvas = CreateCanvas();
  engine::RectTransform& panel = CreateElement(canvas.object(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {600, 800}});
  engine::RectTransform& fill = CreateElement(panel.object(), "Fill", {});
  fill.Stretch();
  ExpectRect(fill.screenRect(), panel.screenRect(), "stretched");
  fill.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 300.f);
  EXPECT_NEAR(fill.size().x, 300.f, 1e-3f);
  // The anchors still span the panel's 600 units, so a width of 300 is stored as 300 - 600 = -300.
  EXPECT_NEAR(fill.sizeDelta.x, -300.f, 1e-3f);
}

TEST_F(RectTransformTest, AWorldPointLandsOnTheCanvasWhereTheCameraSeesIt) {
  testsupport::ScreenSize size(540, 960);
  engine::Object& eye = runtime.CreateObject("Camera");
  // From z = -10 looking along +z, the points at z = 5 are in front and the one at z = -20 is
  // behind.
  eye.transform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  engine::Canvas& canvas = CreateCanvas();
  auto& area = *canvas.object().GetComponent<engine::RectTransform>();
  // Straight ahead is the screen's centre, which is the canvas's own origin.
  const engine::CanvasPoint ahead = engine::RectTransformUtility::WorldToCanvasPosition(area, camera, {0, 0, 5});
  EXPECT_TRUE(ahead.inFront);
  EXPECT_NEAR(ahead.local.x, 0.f, 1e-3f);
  EXPECT_NEAR(ahead.local.y, 0.f, 1e-3f);
  // To the right in the world is to the right on the canvas, in canvas units (twice the pixels here).
  const engine::Vec3 right = camera.WorldToScreenPoint({1, 0, 5});
  const engine::CanvasPoint seen = engine::RectTransformUtility::WorldToCanvasPosition(area, camera, {1, 0, 5});
  // Local coordinates count from the centre, hence the 270, half the screen width; a point at 300
  // pixels would be at 60 units.
  EXPECT_NEAR(seen.local.x, (right.x - 270.f) * 2.f, 1e-2f);
  EXPECT_FALSE(engine::RectTransformUtility::WorldToCanvasPosition(area, camera, {0, 0, -20}).inFront);
  EXPECT_EQ(engine::RectTransformUtility::ViewportToScreenPoint({0.5f, 1.f}), Vec2(270, 960));
}

struct ScaleCase {
  float match;
  float expected;
};

TEST_F(RectTransformTest, TheCanvasScaleBlendsWidthAndHeightMatches) {
  testsupport::ScreenSize size(1080, 2400);  // a taller phone than the layout
  engine::Canvas& canvas = CreateCanvas();
  // The width ratio is 1080 / 1080 = 1 and the height ratio 2400 / 1920 = 1.25. Halfway between
  // them is the geometric mean, √1.25 ≈ 1.118, not the average of 1.125.
  for (const ScaleCase& c : {ScaleCase{0.f, 1.f}, ScaleCase{1.f, 1.25f}, ScaleCase{0.5f, 1.118034f}}) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f) << "match " << c.match;
  }
  // The match is still 0.5 here, so a scale of 1 shows that the switch overrides it.
  canvas.scaleWithScreenSize = false;
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.f);
}

}  // namespace
