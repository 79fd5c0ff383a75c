// Item flights: an arc from a point to a fixed or moving target that calls back in the frame of
// arrival, before the copy goes back to its pool.

#include "game/items/ItemTransfer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ItemsFixture.h"

namespace {

using engine::Vec3;

// Starts half-second flights from one template and steps frames until the arrival callback runs.
// Create returns the copy in flight, which the tests keep to read its position, control point and
// active state, even after it has gone back to the pool.
class ItemTransferTest : public testsupport::ItemsFixture {
 protected:
  game::ItemTransfer& flight = MakeTransferTemplate(/*seconds=*/0.5f, /*curveAmount=*/2.f);
};

// Compares by distance, so the tolerance bounds the whole offset and not each coordinate.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.f, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(ItemTransferTest, AFlightFollowsAMovingTargetToItsPositionOnArrivalWhileItsControlPointStays) {
  engine::Object& rankPoint = CreateObject("RankPoint");
  rankPoint.transform().SetPosition({0, 0, 6});
  bool arrived = false;
  bool activeOnArrival = false;
  Vec3 whereOnArrival{0.f};
  game::ItemTransfer* copy = nullptr;
  // The callback captures copy by reference and reads it on arrival, by which time Create must
  // have returned and set it.
  copy = flight.Create({0, 1, 0}, rankPoint.transform(), [&] {
    arrived = true;
    activeOnArrival = copy->object().activeSelf();
    whereOnArrival = copy->transform().position();
  });
  ASSERT_NE(copy, nullptr);
  const Vec3 control = copy->midPos;
  EXPECT_GT(control.y, 1.f) << "the arc bows upward";

  for (int frame = 0; frame < 60 && !arrived; ++frame) {
    // The target moves before each step, about 3 units over the flight, so aiming at its first
    // position would miss clearly.
    rankPoint.transform().Translate({0.1f, 0, 0});
    Frame();
    EXPECT_EQ(copy->midPos, control);
  }
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(activeOnArrival) << "the callback runs before the copy goes back";
  // A flight to a transform ends one unit above it; the fixed points below are hit exactly.
  ExpectNear(whereOnArrival, rankPoint.transform().position() + Vec3(0, 1, 0));
  EXPECT_FALSE(copy->object().activeSelf());
  EXPECT_EQ(flight.Create({0, 0, 0}, Vec3(1, 0, 0), nullptr), copy) << "reused from the pool";
}

TEST_F(ItemTransferTest, AFlightArrivesWhenItsCurveEndsAndOnlyAFlightAlongWorldXFliesStraight) {
  struct Case {
    Vec3 from, to;
    bool straight;
  };
  const Case cases[] = {{{0, 0, 0}, {4, 0, 0}, true},
                        {{4, 0, 0}, {0, 0, 0}, true},
                        {{0, 0, 0}, {0, 0, 4}, false},
                        {{0, 0, 0}, {3, 0, 3}, false},
                        {{0, 3, 0}, {0, 0, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z);
    int frames = 0;
    bool arrived = false;
    game::ItemTransfer* copy = flight.Create(c.from, c.to, [&] { arrived = true; });
    bool offTheLine = false;
    while (!arrived && frames < 60) {
      Frame();
      ++frames;
      const Vec3 p = copy->transform().position();
      const Vec3 along = glm::normalize(c.to - c.from);
      // Removing the part that runs along the line leaves the sideways offset, which is zero on a
      // straight flight.
      const Vec3 off = (p - c.from) - along * glm::dot(p - c.from, along);
      if (glm::length(off) > 1e-3f) offTheLine = true;
    }
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(frames * kFrameTime, 0.5f, 1.5f * kFrameTime);
    ExpectNear(copy->transform().position(), c.to);
    EXPECT_EQ(offTheLine, !c.straight);
  }
}

}  // namespace
