// The built-in player's way around guards: a zone squarely ahead bends the walk to the side it
// already leans to, one behind or far off changes nothing, and inside one the way leads out.

#include "app/GuardAvoidance.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

TEST(GuardAvoidance, AZoneAheadBendsTheWayAndOneBehindOrFarOffLeavesIt) {
  const Vec2 north{0.f, 1.f};
  struct Case {
    const char* what;
    Vec2 guard;
    float radius;
    bool bends;
    float sideSign;  // which way x turns when it bends
  };
  const Case cases[] = {
      {"ahead, a little to the left", {-0.5f, 5.f}, 2.f, true, 1.f},
      {"ahead, a little to the right", {0.5f, 5.f}, 2.f, true, -1.f},
      {"behind", {0.f, -5.f}, 2.f, false, 0.f},
      {"beyond the look-ahead", {0.f, 20.f}, 2.f, false, 0.f},
      {"off to the side", {8.f, 0.5f}, 2.f, false, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<app::GuardZone> zones{{c.guard, c.radius}};
    const Vec2 way = app::SteerClear({0.f, 0.f}, north, zones);
    EXPECT_NEAR(glm::length(way), 1.f, 1e-5f);
    if (c.bends) {
      EXPECT_GT(way.x * c.sideSign, 0.3f) << way.x;
      EXPECT_GT(way.y, 0.f) << "still on its way";
    } else {
      EXPECT_EQ(way, north);
    }
  }
}

TEST(GuardAvoidance, InsideAZoneTheWayLeadsOutAndTheZoneKeepsItsMargin) {
  const std::vector<app::GuardZone> zones{{{0.f, 1.f}, 3.f}};
  const Vec2 way = app::SteerClear({0.f, 0.f}, {0.f, 1.f}, zones);
  EXPECT_LT(way.y, -0.9f) << "away from the guard, though the goal lies past it";

  EXPECT_TRUE(app::InGuardZone({0.f, 4.9f}, zones)) << "within the margin";
  EXPECT_FALSE(app::InGuardZone({0.f, 5.1f}, zones));
}

}  // namespace
