// Guards and the character: outside a war a guard looks every 0.4 s whether the character stands
// strictly within its scaled range, engages it and lets it go once it has left; a war stops the
// looking without calling the guard off.

#include "game/player/PlayerHostility.h"

#include <gtest/gtest.h>

#include "game/army/SoldierBehaviour.h"
#include "game/framework/ScriptableBool.h"
#include "support/PlayerHealthFixture.h"

namespace {

using engine::Vec3;

class PlayerHostilityTest : public testsupport::PlayerHealthFixture {
 protected:
  // A guard of range 1.5 (2.25 squared) standing `away` units from the character along x.
  game::PlayerHostility& Guard(float away, float rangeMultiplier) {
    game::Soldier& soldier = Spawn(MakeSoldierTemplate({.name = "Guard", .range = 1.5f}), kStart + Vec3(away, 0, 0));
    return AddComponent<game::PlayerHostility>(soldier.object(), [&](game::PlayerHostility& h) {
      h.warMode = &war;
      h.playerTrn = &published;
      h.rangeMultiplier = rangeMultiplier;
    });
  }
  static bool Engaged(const game::PlayerHostility& guard) { return guard.host && guard.host->target.get() != nullptr; }
  void MovePlayer(Vec3 offset) { character->transform().SetPosition(kStart + offset); }

  game::ScriptableBool& war = CreateAsset<game::ScriptableBool>("framework/WarMode");
};

TEST_F(PlayerHostilityTest, AGuardEngagesACharacterStrictlyWithinItsScaledRangeAtItsNextLook) {
  struct Case {
    float away;
    float multiplier;
    bool attacks;
  };
  const Case cases[] = {
      {1.4f, 1.f, true},  {1.5f, 1.f, false},  // exactly on the border is outside
      {2.9f, 4.f, true},  {3.f, 4.f, false},   // 4 doubles the distance
      {10.f, 4.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.away << " units, x" << c.multiplier);
    game::PlayerHostility& guard = Guard(c.away, c.multiplier);
    Frame();
    EXPECT_FLOAT_EQ(guard.range, 2.25f * c.multiplier);
    Seconds(0.3f);
    EXPECT_FALSE(Engaged(guard)) << "no look before 0.4 s";
    Seconds(0.15f);
    EXPECT_EQ(guard.isAttacking, c.attacks);
    EXPECT_EQ(Engaged(guard), c.attacks);
    if (c.attacks) {
      EXPECT_EQ(guard.host->target.get(), health);
    }
    DestroyNow(guard.object());
  }
}

TEST_F(PlayerHostilityTest, AGuardLetsTheCharacterGoWhenItLeavesAndAWarStopsTheLookingWithoutCallingItOff) {
  game::PlayerHostility& guard = Guard(2.f, 4.f);
  Frame();
  Seconds(0.45f);
  ASSERT_TRUE(Engaged(guard));

  MovePlayer({40.f, 0, 0});
  Seconds(0.4f);
  EXPECT_FALSE(guard.isAttacking);
  EXPECT_FALSE(Engaged(guard)) << "let go";

  MovePlayer({0, 0, 0});
  Seconds(0.4f);
  EXPECT_TRUE(Engaged(guard)) << "and back at it";

  war.SetValue(true);
  EXPECT_FALSE(guard.checking());
  MovePlayer({40.f, 0, 0});
  Seconds(2.f);
  EXPECT_TRUE(Engaged(guard)) << "the war's start does not call it off";

  war.SetValue(false);
  EXPECT_TRUE(guard.checking());
  Seconds(0.45f);
  EXPECT_FALSE(Engaged(guard)) << "looking again once the war is over";
}

}  // namespace
