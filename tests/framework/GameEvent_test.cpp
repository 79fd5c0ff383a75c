// Managed event assets: raising marks them active, run-once events fire once until cleared.

#include "game/framework/GameEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/FrameworkFixture.h"

namespace {

class RepeatingEvent : public game::GameEvent<int> {
 public:
  // With false here a raise does not use the event up, which lets the same handlers run again on
  // the next one.
  bool runOnce() const override { return false; }
};

class OnceEvent : public game::GameEvent<> {
 public:
  // With true here the first raise spends the event, and CanRaise stays false until Clear or
  // ResetActivation.
  bool runOnce() const override { return true; }
};

using GameEventTest = testsupport::FrameworkFixture;

TEST_F(GameEventTest, ARepeatingEventPassesItsArgumentToEveryHandlerOnEveryRaise) {
  auto& event = CreateAsset<RepeatingEvent>("events/repeating");
  std::vector<int> seen;
  event.RegisterListener([&](int v) { seen.push_back(v); });
  event.RegisterListener([&](int v) { seen.push_back(-v); });

  event.Raise(1);
  event.Raise(2);

  // Handlers run in the order of registration, and a raise finishes both before the next begins: 1
  // gives 1 and -1, then 2 gives 2 and -2.
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, -2}));
  EXPECT_TRUE(event.isActive);
}

TEST_F(GameEventTest, AnUnregisteredListenerIsNotCalled) {
  auto& event = CreateAsset<RepeatingEvent>("events/repeating");
  int calls = 0;
  // The returned connection is the handle for removing this one listener later, so it has to be
  // kept.
  engine::Connection listener = event.RegisterListener([&](int) { ++calls; });

  event.UnRegisterListener(listener);
  event.Raise(1);

  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(event.hasListener());
}

TEST_F(GameEventTest, ClearingARunOnceEventLetsItFireAgainAndRemovesItsHandlers) {
  auto& event = CreateAsset<OnceEvent>("events/once");
  int calls = 0;
  event.RegisterListener([&] { ++calls; });
  event.Raise();
  EXPECT_FALSE(event.CanRaise());

  event.Clear();

  EXPECT_FALSE(event.hasListener());
  EXPECT_FALSE(event.isActive);
  EXPECT_TRUE(event.CanRaise());
  // The count is still the one from the raise above, so Clear itself calls no handler.
  EXPECT_EQ(calls, 1);
}

TEST_F(GameEventTest, ResetActivationLetsARunOnceEventFireAgainForItsHandlers) {
  auto& event = CreateAsset<OnceEvent>("events/once");
  int calls = 0;
  event.RegisterListener([&] { ++calls; });

  event.Raise();
  // Unlike Clear, this leaves the handler registered, so the second raise reaches it again and the
  // count goes from 1 to 2.
  event.ResetActivation();
  event.Raise();

  EXPECT_EQ(calls, 2);
}

}  // namespace
