// Shared value assets: every assignment notifies, in the order handlers were added.

#include "game/framework/ScriptableValue.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableFloat.h"
#include "support/FrameworkFixture.h"

namespace {

using ScriptableValueTest = testsupport::FrameworkFixture;

TEST_F(ScriptableValueTest, AssigningTheHeldValueAgainCallsEveryHandlerAgainInOrder) {
  auto& warMode = CreateAsset<game::ScriptableBool>("values/warMode");
  std::vector<std::pair<char, bool>> calls;
  (void)warMode.ValueChangeEvent.Add([&](bool v) { calls.push_back({'a', v}); });
  (void)warMode.ValueChangeEvent.Add([&](bool v) { calls.push_back({'b', v}); });

  warMode.SetValue(true);
  // Assigning the same value is not filtered out, so handlers must cope with being told a value
  // they already know.
  warMode.SetValue(true);

  const std::vector<std::pair<char, bool>> expected{{'a', true}, {'b', true}, {'a', true}, {'b', true}};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(warMode);
}

TEST_F(ScriptableValueTest, ForceValueChangesTheValueWithoutCallingAnyHandler) {
  auto& warMode = CreateAsset<game::ScriptableBool>("values/warMode");
  // Sets the starting value through the field, so nothing is notified before the handler is added.
  warMode._value = true;
  int calls = 0;
  (void)warMode.ValueChangeEvent.Add([&](bool) { ++calls; });

  warMode.ForceValue(false);

  EXPECT_FALSE(warMode.Value());
  EXPECT_EQ(calls, 0);
}

TEST_F(ScriptableValueTest, AHandlerThatRemovesItselfIsCalledInThatNotificationAndNeverAfter) {
  auto& speed = CreateAsset<game::ScriptableFloat>("values/speed");
  int selfRemoving = 0, other = 0;
  // Declared before the handler that captures it by reference; it is filled in when Add returns,
  // well before the first notification can use it.
  engine::Connection self;
  self = speed.ValueChangeEvent.Add([&](float) {
    ++selfRemoving;
    // Disconnects while the notification is still running. The handler after it must still be
    // reached in the same pass, which is why the other count ends at 2 and not 1.
    self.Disconnect();
  });
  (void)speed.ValueChangeEvent.Add([&](float) { ++other; });

  speed.SetValue(1.f);
  speed.SetValue(2.f);

  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(other, 2);
  // The asset converts to its value, so it can be compared without calling Value.
  EXPECT_FLOAT_EQ(speed, 2.f);
}

}  // namespace
