// Plain event assets.

#include "game/framework/ScriptableEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "support/FrameworkFixture.h"

namespace {

using ScriptableEventTest = testsupport::FrameworkFixture;

TEST_F(ScriptableEventTest, InvokingCallsTheHandlersInTheOrderAdded) {
  auto& gameStart = CreateAsset<game::ScriptableEvent>("events/gameStart");
  std::string calls;
  (void)gameStart.Event.Add([&] { calls += 'a'; });
  (void)gameStart.Event.Add([&] { calls += 'b'; });

  gameStart.Invoke();
  // The second call shows that handlers stay connected after being called, although the
  // connections returned by Add were dropped.
  gameStart.Invoke();

  EXPECT_EQ(calls, "abab");
}

TEST_F(ScriptableEventTest, InvokingWithoutHandlersDoesNothing) {
  auto& animalDrop = CreateAsset<game::ScriptableEvent>("events/animalDrop");
  animalDrop.Invoke();
  // Having no handlers is a normal state, and invoking must leave the list empty.
  EXPECT_TRUE(animalDrop.Event.Empty());
}

}  // namespace
