// Multicast events: call order, changes during a dispatch, connections and their lifetimes.

#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LifecycleRecorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::LiveCounter;

class EventTest : public ::testing::Test {
 protected:
  // A handler that notes its name and the value it got.
  std::function<void(int)> Note(std::string name) {
    // Notes look like "a:7": the handler's name, then the value passed to it.
    return [this, name](int value) { calls.push_back(name + ":" + std::to_string(value)); };
  }
  std::vector<std::string> Dispatch(int value) {
    // Emptied first, so that each result holds the calls of one dispatch only.
    calls.clear();
    harvested(value);
    return calls;
  }

  std::vector<std::string> calls;
  Event<int> harvested;
};

TEST_F(EventTest, HandlersRunInTheOrderAdded) {
  (void)(harvested += Note("a"));
  (void)harvested.Add(Note("b"));
  (void)(harvested += Note("c"));
  EXPECT_THAT(Dispatch(7), ElementsAre("a:7", "b:7", "c:7"));
  EXPECT_EQ(harvested.Count(), 3u);
}

TEST_F(EventTest, DisconnectRemovesExactlyThatHandler) {
  (void)(harvested += Note("a"));
  Connection b = harvested += Note("b");
  (void)(harvested += Note("a"));  // the same handler twice runs twice
  // The handlers on both sides of it must stay, in their order.
  b.Disconnect();
  EXPECT_FALSE(b.Connected());
  EXPECT_THAT(Dispatch(1), ElementsAre("a:1", "a:1"));
}

TEST_F(EventTest, HandlerAddedDuringADispatchRunsFromTheNextOne) {
  (void)(harvested += [&](int) { (void)(harvested += Note("late")); });
  (void)(harvested += Note("b"));
  // Each dispatch adds one more late handler. The one added here runs in the second dispatch, and
  // the one added there would first run in a third, so "late:2" appears once.
  EXPECT_THAT(Dispatch(1), ElementsAre("b:1"));
  EXPECT_THAT(Dispatch(2), ElementsAre("b:2", "late:2"));
}

TEST_F(EventTest, HandlerRemovingItselfIsStillCalledOnceInThatDispatch) {
  // The connection exists only after += has returned, but the handler needs it inside. Both share
  // it through this pointer, which is filled in before the first dispatch.
  auto self = std::make_shared<Connection>();
  *self = harvested += [&, self](int value) {
    calls.push_back("once:" + std::to_string(value));
    self->Disconnect();
  };
  (void)(harvested += Note("b"));
  EXPECT_THAT(Dispatch(1), ElementsAre("once:1", "b:1"));
  EXPECT_THAT(Dispatch(2), ElementsAre("b:2"));
}

TEST_F(EventTest, HandlerRemovingALaterOneDoesNotStopItsCallInThatDispatch) {
  // Declared ahead of the handler that captures it by reference, and assigned once the second
  // handler is added.
  Connection later;
  (void)(harvested += [&](int) { later.Disconnect(); });
  later = harvested += Note("later");
  // The first handler has already disconnected this one when its turn comes. The change takes
  // effect from the next dispatch.
  EXPECT_THAT(Dispatch(1), ElementsAre("later:1"));
  EXPECT_THAT(Dispatch(2), IsEmpty());
}

TEST_F(EventTest, ClearRemovesEveryHandler) {
  Connection a = harvested += Note("a");
  (void)(harvested += Note("b"));
  harvested.Clear();
  EXPECT_TRUE(harvested.Empty());
  EXPECT_THAT(Dispatch(1), IsEmpty());
  (void)(harvested += Note("c"));
  EXPECT_THAT(Dispatch(2), ElementsAre("c:2"));
  // An old connection must not take away "c", which was added after its own handler had gone.
  a.Disconnect();  // its handler went with Clear: nothing else goes
  EXPECT_THAT(Dispatch(3), ElementsAre("c:3"));
}

TEST(Connection, DisconnectAfterTheEventIsGoneIsSafe) {
  Connection connection;
  {
    // The event ends with this block while the connection lives on, so the connection has to
    // notice that by itself.
    Event<> gone;
    connection = gone += [] {};
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  connection.Disconnect();
  // Declared outside the block so that its destructor runs after the event's.
  ScopedConnection scoped;
  {
    Event<> alsoGone;
    scoped = alsoGone += [] {};
  }
}  // scoped disconnects from an event that is gone

TEST_F(EventTest, ScopedConnectionDisconnectsWhenItGoesAway) {
  {
    ScopedConnection scoped = harvested += Note("scoped");
    (void)(harvested += Note("plain"));
    EXPECT_THAT(Dispatch(1), ElementsAre("scoped:1", "plain:1"));
  }
  EXPECT_THAT(Dispatch(2), ElementsAre("plain:2"));
}

TEST_F(EventTest, MovedScopedConnectionKeepsTheHandlerUntilItsNewOwnerGoes) {
  ScopedConnection outer;
  {
    ScopedConnection inner = harvested += Note("moved");
    // After the move `inner` must hold nothing, or the end of this block would remove the handler.
    outer = std::move(inner);
  }
  EXPECT_THAT(Dispatch(1), ElementsAre("moved:1"));
  // The new handler is added before the assignment drops the old one, and the old one must be the
  // one that goes.
  outer = ScopedConnection(harvested += Note("replacement"));
  EXPECT_THAT(Dispatch(2), ElementsAre("replacement:2")) << "assigning over it disconnects the old one";
}

TEST_F(EventTest, ConnectionSetDisconnectsAllTogether) {
  {
    ConnectionSet set;
    // Assignment operators group from the right: the event takes the handler first, and the
    // connection it returns then goes into the set.
    set += harvested += Note("a");
    set.Add(harvested += Note("b"));
    EXPECT_THAT(Dispatch(1), ElementsAre("a:1", "b:1"));
  }
  EXPECT_THAT(Dispatch(2), IsEmpty());
}

TEST_F(EventTest, DisconnectingReleasesWhatTheHandlerHolds) {
  int alive = 0;
  Connection c = harvested += [probe = LiveCounter(alive)](int) {};
  // At least one, not exactly one, because storing the handler may keep more than one copy of the
  // probe.
  ASSERT_GE(alive, 1);
  c.Disconnect();
  // No dispatch comes in between, so the captured values must be released by the disconnect
  // itself.
  EXPECT_EQ(alive, 0);
}

TEST_F(EventTest, CopyingAnOwnerDoesNotCopyItsListeners) {
  (void)(harvested += Note("original"));
  // The two events must be independent both ways: the copy starts empty, and what is added to it
  // does not reach the original.
  Event<int> copy = harvested;
  EXPECT_TRUE(copy.Empty());
  (void)(copy += Note("copy"));
  EXPECT_THAT(Dispatch(1), ElementsAre("original:1"));
}

}  // namespace
}  // namespace engine
