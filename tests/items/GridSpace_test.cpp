// The rank grid: running indices to places in rows, rows behind and layers above.

#include "game/items/GridSpace.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

// Turns running indices into places in a grid and compares them with a table of centres, counts,
// cell sizes and expected positions. A position is looked up through a GridSpace and, where the x
// count is positive, again through the static calculation from the grid's corner, and both must
// agree.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.f, 1e-5f)
      << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(GridSpace, IndicesFillACentredRowThenRowsBehindThenLayersAboveAndWrapAround) {
  struct Case {
    Vec3 center;
    glm::ivec3 count;
    Vec3 size;
    int index;
    Vec3 expected;
  };
  // In the 3 by 1 by 2 grid, index 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so x is 1 and z is -1;
  // index 6 is past the last cell and wraps to 0. In the 2 by 2 by 1 grid, index 2 starts the
  // upper layer at y = 1 + 3 = 4.
  const Case cases[] = {
      {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 0, {-1, 0, 0}}, {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 1, {0, 0, 0}},
      {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 2, {1, 0, 0}},  {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 3, {-1, 0, -1}},
      {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 5, {1, 0, -1}}, {{0, 0, 0}, {3, 1, 2}, {1, 1, 1}, 6, {-1, 0, 0}},
      {{5, 1, 2}, {2, 2, 1}, {2, 3, 4}, 1, {6, 1, 2}},  {{5, 1, 2}, {2, 2, 1}, {2, 3, 4}, 2, {4, 4, 2}},
      {{5, 1, 2}, {2, 2, 1}, {2, 3, 4}, 4, {4, 1, 2}},  {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, 3, {0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " of " << c.count.x << "x" << c.count.y << "x"
                                    << c.count.z);
    const game::GridSpace grid(c.center, c.count, c.size);
    ExpectNear(grid.GetPos(c.index), c.expected);
    // The static call gets the raw count, so the case with a zero x count is checked only through
    // GetPos.
    if (c.count.x > 0)
      ExpectNear(game::GridSpace::calculatePoint(grid.topLeftCorner, c.count, c.size, c.index), c.expected);
  }
}

}  // namespace
