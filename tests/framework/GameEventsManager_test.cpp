// The events manager and the game-start event: registration in InitOrder, once-per-run firing and
// the reset when the manager goes.

#include "game/framework/GameEventsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/GameStartEvent.h"
#include "support/FrameworkFixture.h"

namespace {

using game::GameStartEvent;

class GameEventsManagerTest : public testsupport::FrameworkFixture {
 protected:
  // Managers started in the same test share this one asset, so state left on it by a manager that
  // is gone would show under the next.
  GameStartEvent& start = CreateAsset<GameStartEvent>("events/gameStart");

  // Returns the manager's object so that a test can destroy it. The event slot is filled in the
  // set-up callback because the manager reads its slots as it starts, within AddComponent.
  engine::Object& StartManager() {
    engine::Object& object = CreateObject("GameEventsManager");
    AddComponent<game::GameEventsManager>(object, [&](auto& m) { m.gameStartEvent = &start; });
    return object;
  }
};

TEST_F(GameEventsManagerTest, TheManagerPublishesTheGameStartEventAsItsClassWideObject) {
  // The class-wide object outlives a single test, so this also shows that nothing was left behind
  // by an earlier one.
  EXPECT_FALSE(GameStartEvent::EventObject);
  StartManager();

  EXPECT_EQ(GameStartEvent::EventObject.get(), &start);
  EXPECT_EQ(game::GameEventsManager::FindEventByType(typeid(GameStartEvent)), &start);
}

TEST_F(GameEventsManagerTest, RaisingTheGameStartEventTwiceCallsItsHandlersOnce) {
  StartManager();
  int calls = 0;
  GameStartEvent::Register([&] { ++calls; });

  GameStartEvent::Invoke();
  GameStartEvent::Invoke();

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(GameStartEvent::IsActive());
}

TEST_F(GameEventsManagerTest, RaisingBeforeAnyHandlerSpendsTheEventForTheRun) {
  StartManager();
  // The event has no listener yet, but this raise still marks it as fired, so the handler added
  // below is too late for this run.
  GameStartEvent::Invoke();
  int calls = 0;
  GameStartEvent::Register([&] { ++calls; });

  GameStartEvent::Invoke();

  EXPECT_EQ(calls, 0);
}

TEST_F(GameEventsManagerTest, AfterTheManagerGoesANewOneStartsTheEventAfreshWithoutHandlers) {
  engine::Object& first = StartManager();
  int calls = 0;
  GameStartEvent::Register([&] { ++calls; });
  GameStartEvent::Invoke();
  DestroyNow(first);
  EXPECT_EQ(game::GameEventsManager::Instance, nullptr);

  StartManager();
  // The second manager publishes the same asset, so the empty listener list comes from a reset and
  // not from a new event object.
  EXPECT_FALSE(start.hasListener());
  int fresh = 0;
  GameStartEvent::Register([&] { ++fresh; });
  GameStartEvent::Invoke();

  // The old handler stays at its one call from the first run, while the new handler gets the first
  // raise of the second run.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(fresh, 1);
}

// A manager with several events, to watch the start-up order.
class RecordingEvent : public game::GameEvent<> {
 public:
  // OnAwake writes through this pointer without a check, so it has to be set before a manager
  // starts the event.
  std::vector<std::string>* log = nullptr;
  bool runOnce() const override { return false; }
  void OnAwake() override { log->push_back(name()); }
};
// Adds nothing but a type of its own, which the lookup by exact class needs.
class DerivedRecordingEvent : public RecordingEvent {};

class TestEventsManager : public game::EventsManagerBase<TestEventsManager> {
 public:
  engine::Ref<RecordingEvent> first, second, third;

 protected:
  // Slots are returned as they are, null when empty, and the manager skips those. Their order here
  // decides between events of equal InitOrder.
  std::vector<game::GameEventBase*> DeclaredEvents() const override { return {first.get(), second.get(), third.get()}; }
};

TEST_F(GameEventsManagerTest, EventsStartInInitOrderWithTiesInDeclarationOrderAndEmptySlotsSkipped) {
  std::vector<std::string> log;
  auto& a = CreateAsset<RecordingEvent>("events/a");
  auto& b = CreateAsset<DerivedRecordingEvent>("events/b");
  auto& c = CreateAsset<RecordingEvent>("events/c");
  for (RecordingEvent* e : std::initializer_list<RecordingEvent*>{&a, &b, &c}) e->log = &log;
  // The event with 0 comes first although it sits in the second slot. The two with 1 follow in
  // slot order, first before third, which gives b, a, c.
  a.InitOrder = 1;
  b.InitOrder = 0;
  c.InitOrder = 1;

  AddComponent<TestEventsManager>(CreateObject("Manager"), [&](auto& m) {
    m.first = &a;
    m.second = &b;
    m.third = &c;
  });
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));

  log.clear();
  // The first and third slots stay null here, so the start-up has to pass over a gap on both sides
  // of the one event.
  AddComponent<TestEventsManager>(CreateObject("Manager"), [&](auto& m) { m.second = &c; });
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(GameEventsManagerTest, FindingByTypeMatchesTheExactClassOnly) {
  auto& derived = CreateAsset<DerivedRecordingEvent>("events/derived");
  std::vector<std::string> log;
  derived.log = &log;
  AddComponent<TestEventsManager>(CreateObject("Manager"), [&](auto& m) { m.first = &derived; });

  EXPECT_EQ(TestEventsManager::FindEventByType(typeid(DerivedRecordingEvent)), &derived);
  // The event is a RecordingEvent by inheritance, yet a lookup by the base type gives null because
  // the types are compared for equality.
  EXPECT_EQ(TestEventsManager::FindEventByType(typeid(RecordingEvent)), nullptr);
}

TEST_F(GameEventsManagerTest, WithoutAManagerTheClassWideOperationsDoNothing) {
  int calls = 0;
  // With no manager there is no published event to register on, so the connection that comes back
  // is not connected and the handler is dropped.
  engine::Connection c = GameStartEvent::Register([&] { ++calls; });
  GameStartEvent::Invoke();

  EXPECT_FALSE(c.Connected());
  EXPECT_FALSE(GameStartEvent::IsActive());
  // The asset exists but was not published, so the class-wide raise did not touch it.
  EXPECT_FALSE(start.isActive);
}

}  // namespace
