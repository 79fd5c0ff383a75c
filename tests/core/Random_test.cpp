// The seeded random number service.

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Puts full-width, integer-range and float-range draws into one vector, so that a single
// comparison covers all three. The float is scaled by a million before the cast, since a value
// below 1 would otherwise be cut to 0.
std::vector<std::uint64_t> Draws(Random& random) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < 8; ++i) out.push_back(random.Next());
  out.push_back(static_cast<std::uint64_t>(random.Range(0, 1000)));
  out.push_back(static_cast<std::uint64_t>(random.Range(0.f, 1.f) * 1e6f));
  return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(42), b(42), other(43);
  const std::vector<std::uint64_t> first = Draws(a);
  EXPECT_EQ(first, Draws(b));
  EXPECT_NE(first, Draws(other));

  // By now the generator has moved past its first ten draws, so matching the first list requires
  // Seed to put the whole state back.
  a.Seed(42);
  EXPECT_EQ(Draws(a), first) << "seeding again starts the sequence over";
  Runtime runtime({.seed = 42});
  EXPECT_EQ(Draws(runtime.random()), first) << "the runtime's service is seeded from its config";
}

TEST(Random, SeededSequenceIsPinnedAcrossBuilds) {
  // Pinned values: the game must draw the same numbers from the same seed on every standard library
  // and compiler; a change here changes every seeded game, replays included.
  Random random(7);
  // Each expected value depends on the draws before it, so inserting, removing or reordering a
  // call here shifts the ones that follow.
  EXPECT_EQ(random.Range(0, 100), 15);
  EXPECT_EQ(random.Range(0, 100), 50);
  EXPECT_EQ(random.Range(-50, 50), 28);
  EXPECT_FLOAT_EQ(random.Range(0.f, 1.f), 0.891913176f);
  EXPECT_EQ(random.Next(), 2606000371313139421ull);
}

struct IntRange {
  int min;
  int maxExclusive;
};
void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.min << ", " << r.maxExclusive << ")"; }

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, StaysWithinMinAndMaxExclusiveAndReachesBothEnds) {
  const IntRange r = GetParam();
  // The fixed seed makes the outcome repeatable: whether 2000 draws reach both ends is settled
  // once for each range, not left to chance on each run.
  Random random(2024);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(r.min, r.maxExclusive);
    ASSERT_GE(v, r.min);
    ASSERT_LT(v, r.maxExclusive);
    seen.insert(v);
  }
  EXPECT_EQ(*seen.begin(), r.min);
  EXPECT_EQ(*seen.rbegin(), r.maxExclusive - 1);
}

// The range from 7 to 8 holds just 7, so both ends are the same value. The last two sit against
// the limits of int, where careless arithmetic on the bounds would overflow; the upper one may
// give 2147483644 to 2147483646 but not its exclusive maximum.
INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 10}, IntRange{-5, 5}, IntRange{7, 8},
                                           IntRange{-2147483647 - 1, -2147483647 + 1},
                                           IntRange{2147483647 - 3, 2147483647}));

TEST(Random, EmptyIntRangeGivesItsMin) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
  Random random(99);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Range(-2.f, 3.f);
    ASSERT_GE(v, -2.f);
    // The upper bound itself is allowed here, unlike in the integer ranges.
    ASSERT_LE(v, 3.f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, -1.99f);
  EXPECT_GT(high, 2.99f);
}

}  // namespace
}  // namespace engine
