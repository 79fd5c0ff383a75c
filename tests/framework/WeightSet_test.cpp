// Layer weight blends: linear from the weight on entry to the target over `duration` seconds.

#include "game/framework/WeightSet.h"

#include <gtest/gtest.h>

namespace {

TEST(WeightSet, AStateOfTwoSecondsWithADurationOfOneReachesTheTargetHalfwayAndKeepsIt) {
  game::WeightSet blend;
  blend.targetWeight = 1.f;
  blend.duration = 1.f;
  blend.Begin(2.f, 0.2f);

  const struct {
    float normalizedTime;
    float weight;
  } cases[] = {{0.f, 0.2f}, {0.25f, 0.6f}, {0.5f, 1.f}, {0.75f, 1.f}, {1.f, 1.f}, {3.f, 1.f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(blend.WeightAt(c.normalizedTime), c.weight) << c.normalizedTime;
}

TEST(WeightSet, AZeroDurationSetsTheTargetAtOnce) {
  game::WeightSet blend;
  blend.targetWeight = 0.f;
  blend.duration = 0.f;
  blend.Begin(1.f, 1.f);

  EXPECT_FLOAT_EQ(blend.WeightAt(0.f), 0.f);
}

}  // namespace
