// The grid that finds the nearest of many units: it answers what a scan over every unit would,
// across cells and far outside the occupied ones, and ties go to the unit listed first.

#include "game/army/UnitGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Vec3;

int Scan(const std::vector<Vec3>& points, Vec3 at) {
  int best = game::UnitGrid::kNone;
  float bestSqr = 0.f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float dx = points[i].x - at.x, dz = points[i].z - at.z;
    const float d = dx * dx + dz * dz;
    if (best == game::UnitGrid::kNone || d < bestSqr) {
      best = static_cast<int>(i);
      bestSqr = d;
    }
  }
  return best;
}

TEST(UnitGrid, TheNearestUnitIsTheOneAScanOfAllWouldFindWhereverTheQueryStands) {
  engine::Random random(3);
  std::vector<Vec3> points;
  for (int i = 0; i < 400; ++i) points.push_back({random.Range(-30.f, 30.f), 0.f, random.Range(-30.f, 30.f)});
  game::UnitGrid grid(4.f);
  grid.Build(points);
  for (int q = 0; q < 300; ++q) {
    const Vec3 at{random.Range(-80.f, 80.f), random.Range(-5.f, 5.f), random.Range(-80.f, 80.f)};
    EXPECT_EQ(grid.Nearest(at), Scan(points, at)) << at.x << "," << at.z;
  }
}

TEST(UnitGrid, AnEmptyGridFindsNoneAndTiesGoToTheFirstListed) {
  game::UnitGrid grid;
  grid.Build({});
  EXPECT_EQ(grid.Nearest({0, 0, 0}), game::UnitGrid::kNone);
  const std::vector<Vec3> twins{{10, 0, 0}, {-10, 0, 0}, {0, 0, 10}};
  grid.Build(twins);
  EXPECT_EQ(grid.Nearest({0, 0, 0}), 0);
  EXPECT_EQ(grid.Nearest({0, 3, 9}), 2) << "height does not count";
}

}  // namespace
