// Image fills: how much of an image each method keeps, from which side, and the clamping of amounts.

#include "engine/ui/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::FillRegion;
using engine::ImageFillMethod;
using engine::Rect;
using engine::UiVertex;
using engine::Vec2;

const Rect kBox{{0.f, 0.f}, {100.f, 100.f}};

// The box as two triangles, left side red and right side blue.
std::vector<UiVertex> Quad() {
  const std::uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u;
  const UiVertex a{{0, 0}, {0, 0}, red}, b{{100, 0}, {1, 0}, blue}, c{{100, 100}, {1, 1}, blue}, d{{0, 100}, {0, 1}, red};
  return {a, b, c, a, c, d};
}

struct Kept {
  float area = 0.f;
  Vec2 centroid{0.f};
};

Kept Measure(const std::vector<UiVertex>& tris) {
  Kept k;
  Vec2 weighted{0.f};
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vec2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
    const float area = std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    k.area += area;
    weighted += area * (p + q + r) / 3.f;
  }
  if (k.area > 0.f) k.centroid = weighted / k.area;
  return k;
}

Kept Fill(ImageFillMethod method, int origin, bool clockwise, float amount) {
  std::vector<UiVertex> out;
  engine::ClipTriangles(Quad(), engine::MakeFillRegion(method, origin, clockwise, amount, kBox), out);
  return Measure(out);
}

struct FillCase {
  const char* name;
  ImageFillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float keptFraction;
  Vec2 centroid;  // of the kept part, box units (+y up)
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, KeepTheirShareFromTheirOrigin) {
  const FillCase& c = GetParam();
  const Kept k = Fill(c.method, c.origin, c.clockwise, c.amount);
  EXPECT_NEAR(k.area, c.keptFraction * 10000.f, 1e-2f);
  if (k.area > 0.f) {
    EXPECT_NEAR(k.centroid.x, c.centroid.x, 0.05f);
    EXPECT_NEAR(k.centroid.y, c.centroid.y, 0.05f);
  }
}

namespace o = engine::fill_origin;
INSTANTIATE_TEST_SUITE_P(
    ImageFill, Fills,
    ::testing::Values(
        FillCase{"NoneKeepsAll", ImageFillMethod::None, 0, true, 0.2f, 1.f, {50, 50}},
        FillCase{"HorizontalFromTheLeft", ImageFillMethod::Horizontal, o::kLeft, true, 0.25f, 0.25f, {12.5f, 50}},
        FillCase{"HorizontalFromTheRight", ImageFillMethod::Horizontal, o::kRight, true, 0.25f, 0.25f, {87.5f, 50}},
        FillCase{"VerticalFromTheBottom", ImageFillMethod::Vertical, o::kBottom, true, 0.6f, 0.6f, {50, 30}},
        FillCase{"VerticalFromTheTop", ImageFillMethod::Vertical, o::kTop, true, 0.6f, 0.6f, {50, 70}},
        // Clockwise from the bottom on the screen passes the left side first.
        FillCase{"RadialQuarterClockwise", ImageFillMethod::Radial360, o::kRadialBottom, true, 0.25f, 0.25f, {25, 25}},
        FillCase{"RadialQuarterCounterClockwise", ImageFillMethod::Radial360, o::kRadialBottom, false, 0.25f, 0.25f, {75, 25}},
        // From the top, an eighth clockwise is the triangle from the centre to the top right corner.
        FillCase{"RadialEighthFromTheTop", ImageFillMethod::Radial360, o::kRadialTop, true, 0.125f, 0.125f,
                 {200.f / 3.f, 250.f / 3.f}},
        // From the right, three quarters clockwise leave out the top right quarter.
        FillCase{"RadialThreeQuarters", ImageFillMethod::Radial360, o::kRadialRight, true, 0.75f, 0.75f,
                 {125.f / 3.f, 125.f / 3.f}},
        FillCase{"AmountAboveOneIsFull", ImageFillMethod::Radial360, o::kRadialBottom, true, 1.7f, 1.f, {50, 50}},
        FillCase{"AmountBelowZeroIsEmpty", ImageFillMethod::Horizontal, o::kLeft, true, -0.3f, 0.f, {0, 0}},
        FillCase{"NaNIsEmpty", ImageFillMethod::Vertical, o::kBottom, true, std::numeric_limits<float>::quiet_NaN(), 0.f,
                 {0, 0}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(ImageFill, CutEdgesBlendTheColoursAndTextureCoordinates) {
  std::vector<UiVertex> out;
  engine::ClipTriangles(Quad(), engine::MakeFillRegion(ImageFillMethod::Horizontal, o::kLeft, true, 0.5f, kBox), out);
  bool sawCut = false;
  for (const UiVertex& v : out) {
    if (std::abs(v.position.x - 50.f) > 1e-3f) continue;
    sawCut = true;
    EXPECT_NEAR(v.uv.x, 0.5f, 1e-4f);
    EXPECT_EQ(v.color, 0xFF800080u);  // half red, half blue, opaque
  }
  EXPECT_TRUE(sawCut);
}

TEST(ImageFill, TheAmountSetterClampsToZeroToOne) {
  engine::Image image;
  for (const auto& [given, kept] : {std::pair{1.4f, 1.f}, std::pair{-2.f, 0.f}, std::pair{0.35f, 0.35f},
                                    std::pair{std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.fillAmount, kept) << given;
  }
  image.fillAmount = 3.f;  // content may say anything: drawing clamps
  EXPECT_EQ(image.clampedFillAmount(), 1.f);
}

}  // namespace
