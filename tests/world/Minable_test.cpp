// Minables: a pickup for every threshold crossed (also below zero), the wear stages, the left-over,
// and coming back: after the last drop, through the countdown display, or healing when left alone.

#include "game/world/Minable.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/world/WorldDump.h"
#include "support/MiningFixture.h"

namespace {

using engine::Vec3;

// The cases below name only the options they depend on. Where maxHealth is left out the expected
// values rest on the fixture giving 10, so a changed default there would break several tests here.
class MinableTest : public testsupport::MiningFixture {};

// One row is a whole life of a minable. The two vectors run in parallel: the loop is driven by
// healthAfter and reads pickupsAfter at the same index, so both need the same length and at least
// one entry.
struct ThresholdCase {
  const char* what;
  int maxHealth;
  int dropCount;
  int damage;
  std::vector<int> healthAfter;   // after each hit; the last hit destroys
  std::vector<int> pickupsAfter;  // thrown so far, after each hit
};

TEST_F(MinableTest, EveryThresholdAHitCrossesThrowsOnePickupAndTheLastHitUsesItUp) {
  // Health 10 with 5 drops puts a threshold at every 2 points: 8, 6, 4, 2, 0. Damage 3 goes 7
  // (past 8), 4 (past 6 and onto 4), 1 (past 2), then -2, which meets 0 and -2. That makes 1, 3, 4
  // and 6 pickups, while the health shown stops at 0. With 3 health and 5 drops the step is one
  // point, so 3 pickups.
  const ThresholdCase cases[] = {
      {"damage 3 overshoots zero by a whole step", 10, 5, 3, {7, 4, 1, 0}, {1, 3, 4, 6}},
      {"damage 2 meets every threshold once", 10, 5, 2, {8, 6, 4, 2, 0}, {1, 2, 3, 4, 5}},
      {"more drops than health drops once per point", 3, 5, 3, {0}, {3}},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Pickups of the earlier rows may still be out, so each row counts from its own baseline.
    const int before = PickupsOut();
    game::Minable& m = MakeMinable(c.what, {0, 0, 0}, {.maxHealth = c.maxHealth, .dropCount = c.dropCount});
    for (std::size_t i = 0; i < c.healthAfter.size(); ++i) {
      // Hit returns true on the blow that uses the minable up, so the expected result is true just
      // for the last entry of the row.
      const bool last = i + 1 == c.healthAfter.size();
      EXPECT_EQ(m.Hit(c.damage), last) << "hit " << i + 1;
      EXPECT_EQ(m.health, c.healthAfter[i]) << "hit " << i + 1;
      EXPECT_EQ(PickupsOut() - before, c.pickupsAfter[i]) << "hit " << i + 1;
    }
    EXPECT_FALSE(m.IsActive()) << "destroyed: the tools cannot find it";
    EXPECT_TRUE(m.Hit(c.damage)) << "a used-up minable takes no more hits";
    EXPECT_EQ(PickupsOut() - before, c.pickupsAfter.back());
  }
}

// Health from content or damage from a tool at the ends of an int: nothing wraps round, and no
// blow throws pickups without end.
TEST_F(MinableTest, ExtremeHealthAndDamageNeitherWrapNorThrowWithoutEnd) {
  const int before = PickupsOut();
  // A health below zero counts as already used up: Hit reports true at once and throws nothing.
  game::Minable& none = MakeMinable("no health", {0, 0, 0}, {.maxHealth = INT_MIN, .dropCount = 5});
  EXPECT_TRUE(none.Hit(1)) << "nothing to take";
  EXPECT_EQ(PickupsOut() - before, 0);

  game::Minable& tough = MakeMinable("tough", {4, 0, 0}, {.maxHealth = 10, .dropCount = 5});
  // The overshoot below zero would cross about a billion thresholds at 2 points each. The throw is
  // capped at twice the drop count, 2 x 5 = 10.
  EXPECT_TRUE(tough.Hit(INT_MAX));
  EXPECT_EQ(tough.health, 0);
  EXPECT_EQ(PickupsOut() - before, 10) << "two full wear-downs at most";

  game::Minable& healed = MakeMinable("negative damage", {8, 0, 0}, {.maxHealth = 10, .dropCount = 5});
  // Negative damage adds health. 10 - INT_MIN does not fit in an int, so the result is held at
  // INT_MAX and the minable survives.
  EXPECT_FALSE(healed.Hit(INT_MIN));
  EXPECT_EQ(healed.health, INT_MAX);
}

TEST_F(MinableTest, PickupsLandAroundTheMinableWithinItsDropRadius) {
  game::Minable& m = MakeMinable("Tree", {4, 0, 2}, {.maxHealth = 10, .dropCount = 5});
  m.Hit(10);
  // The pickups fly before they land, so positions are measured after a second.
  Seconds(1.f);
  int landed = 0;
  runtime.activeScene().ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy() || !o.GetComponent<game::PickupItem_Item>()) return;
    ++landed;
    // Landed pickups rest 0.25 above the minable's base. With the height taken out, the length
    // left is the distance on the ground, expected between 0.7 and 1.
    const Vec3 offset = o.transform().position() - Vec3(4, 0.25f, 2);
    EXPECT_NEAR(offset.y, 0.f, 1e-4f);
    EXPECT_GE(glm::length(offset), 0.7f - 1e-4f);
    EXPECT_LE(glm::length(offset), 1.f + 1e-4f);
  });
  EXPECT_EQ(landed, 5);
}

// shown holds one flag per wear level, in level order, and has to match the three levels the test
// asks for.
struct StageCase {
  int damage;  // one hit from full health
  bool combined;
  std::vector<bool> shown;
};

TEST_F(MinableTest, WearStagesStackOrStandAloneAndTheLeftOverShowsOnlyWhenDestroyed) {
  // Untouched, stacked levels all show while combined ones show the last alone. At half health
  // both modes leave just the first, and at zero none, so the modes differ here in the undamaged
  // rows.
  const StageCase cases[] = {
      {0, false, {true, true, true}},   {0, true, {false, false, true}},
      {5, false, {true, false, false}}, {5, true, {true, false, false}},
      {10, false, {false, false, false}}, {10, true, {false, false, false}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "damage " << c.damage << (c.combined ? ", combined" : ", stacked"));
    game::Minable& m = MakeMinable("Rock", {0, 0, 0}, {.levels = 3, .combined = c.combined});
    m.Hit(c.damage);
    EXPECT_EQ(Shown(m), c.shown);
    EXPECT_EQ(m.leftOver->activeSelf(), m.health == 0);
  }
}

TEST_F(MinableTest, WithoutACountdownItComesBackWholeRespawnDurationAfterTheLastDrop) {
  game::Minable& m = MakeMinable("Tree", {0, 0, 0}, {.respawnDuration = 3.f});
  // Taken to 6 health first, so that the wait can be seen to start at the second hit: counted from
  // the first, it would end a second too early for the check below.
  m.Hit(4);
  Seconds(1.f);
  m.Hit(6);  // the last drop, and destroyed
  EXPECT_EQ(game::MinableState(m.object()),
            (nlohmann::json{{"health", 0}, {"maxHealth", 10}, {"stage", 0}, {"respawning", true}}));
  EXPECT_TRUE(game::MinableState(*m.leftOver).is_null()) << "not a minable";
  // The two waits bracket the moment of return: still gone at 2.9 seconds, back by 3.1.
  Seconds(3.f - 0.1f);
  EXPECT_FALSE(m.IsActive());
  EXPECT_TRUE(m.leftOver->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(m.IsActive());
  EXPECT_EQ(m.health, 10);
  EXPECT_FALSE(m.leftOver->activeSelf());
  EXPECT_EQ(Shown(m), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(m.anim->currentClip(), game::Minable::kRespawnClip);
  EXPECT_FALSE(game::MinableState(m.object())["respawning"]);
}

TEST_F(MinableTest, TheCountdownFillRunsFromZeroToOneOverRespawnDurationAndTheMinableComesBackAtItsEnd) {
  game::Minable& m = MakeMinable("Tree", {0, 0, 0}, {.timer = true, .respawnDuration = 2.f});
  engine::Object& display = m.timer_anim->object();
  m.Hit(10);
  EXPECT_TRUE(display.activeSelf());
  // Starts below zero so that a first fill of exactly 0 still passes the strictly rising check.
  float previous = -1.f;
  int frames = 0;
  // The frame limit ends the loop if the minable stays away; the checks after it then fail instead
  // of the test hanging.
  while (!m.IsActive() && frames < 300) {
    const float fill = m.image_fill->fillAmount;
    EXPECT_GT(fill, previous) << "frame " << frames;
    if (frames == 60) {
      EXPECT_NEAR(fill, 0.5f, 0.02f) << "half way after a second";
    }
    // Read before the frame is run, so after the loop it holds the last fill seen while the
    // minable was still gone.
    previous = fill;
    Frame();
    ++frames;
  }
  EXPECT_FLOAT_EQ(previous, 1.f) << "full on the last frame before it comes back";
  EXPECT_NEAR(frames * kFrameTime, 2.f, 2.5f * kFrameTime);
  EXPECT_FALSE(display.activeSelf());
  EXPECT_EQ(m.health, 10);
}

TEST_F(MinableTest, AWornMinableHealsRespawnDurationAfterItsLastDropButDamageBelowTheFirstThresholdStays) {
  game::Minable& worn = MakeMinable("Worn", {0, 0, 0}, {.respawnDuration = 3.f});
  game::Minable& scratched = MakeMinable("Scratched", {5, 0, 0}, {.respawnDuration = 3.f});
  worn.Hit(2);
  // 9 lies above the first threshold at 8, so nothing drops and no healing is started; this one is
  // still at 9 at the end.
  scratched.Hit(1);
  Seconds(2.f);
  worn.Hit(2);  // a second drop puts the healing back
  // 4.9 seconds after the first drop but 2.9 after the second. Had the second hit not restarted
  // the wait, the health would be back to 10 by now.
  Seconds(3.f - 0.1f);
  EXPECT_EQ(worn.health, 6);
  Seconds(0.2f);
  EXPECT_EQ(worn.health, 10);
  EXPECT_EQ(Shown(worn), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(scratched.health, 9);
  EXPECT_FALSE(scratched.Respawning());
}

}  // namespace
