// Trails: points of the path recorded per frame and dropped by age; ribbons built from them.

#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Ribbon.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::TrailRenderer;
using engine::Vec3;

class TrailRendererTest : public testsupport::FrameworkFixture {
 protected:
  TrailRenderer& Trail(float time) {
    auto& t = CreateObject("Swing").AddComponent<TrailRenderer>();
    t.time = time;
    // Less than the 0.1 units Move covers in a frame, so each moving frame is far enough for a new
    // point.
    t.minVertexDistance = 0.05f;
    return t;
  }
  // Moves the object 0.1 units along x per frame.
  void Move(TrailRenderer& t, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The move comes before the frame, so the frame's update sees the new position.
      t.transform().Translate({0.1f, 0.f, 0.f});
      Frame();
    }
  }
};

TEST_F(TrailRendererTest, KeepsOnlyPointsYoungerThanItsTimeOldestFirst) {
  TrailRenderer& t = Trail(0.25f);
  Move(t, 60);
  const double now = runtime.time().time();
  ASSERT_FALSE(t.points().empty());
  // At 60 frames a second 0.25 s is 15 frames; the bounds leave one point either way for the frame
  // at the edge.
  EXPECT_LE(t.points().size(), 16u);
  EXPECT_GE(t.points().size(), 14u);
  for (std::size_t i = 0; i < t.points().size(); ++i) {
    // Strictly less: a point that has reached the trail's time must be gone already.
    EXPECT_LT(now - t.points()[i].time, 0.25) << i;
    if (i > 0) {
      EXPECT_GT(t.points()[i].time, t.points()[i - 1].time);
    }
  }
  EXPECT_EQ(t.points().back().position, t.transform().position());
}

TEST_F(TrailRendererTest, AStillObjectAddsNoPointsAndAStoppedTrailAgesOut) {
  TrailRenderer& t = Trail(0.5f);
  Move(t, 10);
  const std::size_t moving = t.points().size();
  // Short enough that the 0.5 s trail loses no point to age, so an unchanged count means that none
  // was added either.
  Frames(5);
  EXPECT_EQ(t.points().size(), moving) << "no points closer than minVertexDistance";

  t.emitting = false;
  Move(t, 10);
  // Fewer is allowed, because the old points go on ageing while emitting is off.
  EXPECT_LE(t.points().size(), moving) << "no new points while not emitting";
  Move(t, 30);
  EXPECT_TRUE(t.points().empty());
}

TEST_F(TrailRendererTest, ClearAndSwitchingOnStartTheTrailAfresh) {
  TrailRenderer& t = Trail(1.f);
  Move(t, 10);
  ASSERT_FALSE(t.points().empty());
  t.Clear();
  EXPECT_TRUE(t.points().empty());
  Move(t, 10);
  ASSERT_FALSE(t.points().empty());
  t.object().SetActive(false);
  // No frame runs between switching off and the check, so the points must go with the switching
  // itself, not in a later update.
  t.transform().SetPosition({50.f, 0.f, 0.f});
  t.object().SetActive(true);
  EXPECT_TRUE(t.points().empty()) << "no streak from where the object was";
}

TEST(Ribbon, FacesTheEyeWithItsWidthAndColoursAlongThePoints) {
  const engine::RibbonPoint points[] = {{Vec3(0.f), 0.2f, engine::Vec4(1.f)},
                                        {Vec3(1.f, 0.f, 0.f), 0.2f, engine::Vec4(1.f)},
                                        {Vec3(2.f, 0.f, 0.f), 0.f, engine::Vec4(0.f)}};
  std::vector<engine::RibbonVertex> out;
  // Right above the middle point, so a ribbon turned to the eye spreads its width along z.
  const Vec3 eye{1.f, 10.f, 0.f};
  engine::AppendRibbon(points, eye, out);
  // Three points make two segments, each of two triangles with three vertices: 2 * 2 * 3 = 12.
  ASSERT_EQ(out.size(), 12u) << "two triangles a segment";
  for (const auto& v : out) EXPECT_NEAR(v.position.y, 0.f, 1e-5f) << "seen from above, the ribbon lies flat";
  // The first two vertices are the opposite edges at the first point, so they lie its width of 0.2
  // apart.
  EXPECT_NEAR(std::abs(out[0].position.z - out[1].position.z), 0.2f, 1e-5f);
  EXPECT_EQ(out.back().color, engine::Vec4(0.f));
}

TEST(LineRenderer, LocalPointsFollowTheObject) {
  engine::Runtime runtime;
  auto& line = runtime.CreateObject("Range").AddComponent<engine::LineRenderer>();
  line.positions = {Vec3(0.f), Vec3(1.f, 0.f, 0.f)};
  line.useWorldSpace = false;
  line.transform().SetPosition({0.f, 0.f, 4.f});
  line.transform().SetLocalScale(Vec3(2.f));
  // The scale applies before the position: (1, 0, 0) * 2 + (0, 0, 4) = (2, 0, 4).
  EXPECT_EQ(line.WorldPositions()[1], Vec3(2.f, 0.f, 4.f));
  line.SetPositionCount(3);
  // Growing from two points to three repeats the last one, and GetPosition gives it back as
  // stored, without the object's scale or position.
  EXPECT_EQ(line.GetPosition(2), Vec3(1.f, 0.f, 0.f));
}

}  // namespace
