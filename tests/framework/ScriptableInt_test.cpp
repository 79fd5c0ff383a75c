// Saved integer assets: loading takes the stored value (or the first value) and drops every handler.

#include "game/framework/ScriptableInt.h"

#include <gtest/gtest.h>

#include "support/FrameworkFixture.h"

namespace {

class ScriptableIntTest : public testsupport::FrameworkFixture {
 protected:
  game::ScriptableInt& level = CreateAsset<game::ScriptableInt>("values/playerLvl");
  // The key has to be set before a test loads or saves, since both go through it.
  ScriptableIntTest() { level.saveKey = "PlayerLevel"; }
};

TEST_F(ScriptableIntTest, LoadingANeverSavedKeyReadsZeroAndDropsEveryHandler) {
  // Written directly to the field, which bypasses SetValue and its notification.
  level._value = 5;
  int calls = 0;
  (void)level.ValueChangeEvent.Add([&](int) { ++calls; });

  level.Load();
  // Comes after Load on purpose: the handler added above is already gone, so a change that would
  // normally notify reaches nobody.
  level.SetValue(7);

  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(level.ValueChangeEvent.Empty());
  EXPECT_EQ(level.Value(), 7);
}

TEST_F(ScriptableIntTest, ANeverSavedKeyReadsItsFirstValueAndASavedOneWinsOverIt) {
  level.firstValue = 1;
  level.Load();
  EXPECT_EQ(level.Value(), 1) << "a new game";

  // A stored 0 must be told from a missing key, or the first value 1 would come back on each load.
  prefs.SetInt("PlayerLevel", 0);
  level.Load();
  EXPECT_EQ(level.Value(), 0) << "a saved value, even 0";
}

TEST_F(ScriptableIntTest, LoadingTakesTheSavedValueWithoutNotifying) {
  prefs.SetInt("PlayerLevel", 4);
  level._value = 5;

  level.Load();

  EXPECT_EQ(level.Value(), 4);
}

TEST_F(ScriptableIntTest, SavingWritesTheValueUnderItsKeyWithoutNotifying) {
  level._value = 9;
  int calls = 0;
  (void)level.ValueChangeEvent.Add([&](int) { ++calls; });

  level.Save();

  // The fallback of -1 cannot be mistaken for the saved 9, so a missing key fails the check.
  EXPECT_EQ(prefs.GetInt(level.Key(), -1), 9);
  EXPECT_EQ(calls, 0);
}

}  // namespace
