// Interaction zones: only the carrier's catcher counts, entry, stay and exit reach the scene's
// handlers, a closed zone ignores the carrier, and the timed zone fills while the carrier stands in
// it, drains when it leaves and fires once per visit.

#include "game/items/InteractZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/items/InteractZone_Tutorial.h"
#include "game/items/InteractZone_timed.h"
#include "support/StationsFixture.h"

namespace {

using engine::Vec3;

// Moves bodies in and out of a trigger zone by setting their position and ticking the runtime,
// then reads what the zone reported from a log and a counter filled by its listeners. A new
// position is noticed only in a later tick, so each move is followed by at least one. The timed
// tests extend the same fixture with a zone whose timer rises while the carrier is inside and
// falls after it leaves. They compare timer, bar, clip and finish calls along the way.
constexpr Vec3 kAway{20, 0, 0};
constexpr Vec3 kInside{0, 0, 0};

class InteractZoneTest : public testsupport::StationsFixture {
 protected:
  // Records "enter" and "exit" with the carrier's name, and counts stays.
  void Listen(game::InteractZone& zone) {
    zone.TriggerEnter.AddListener([this](game::Container& c) { log.push_back("enter " + c.object().name()); });
    zone.TriggerStay.AddListener([this](game::Container&) { ++stays; });
    zone.TriggerExit.AddListener([this](game::Container& c) { log.push_back("exit " + c.object().name()); });
  }
  // A body away from the zone whose child collider has that tag, with or without a carrier.
  engine::Object& MakeVisitor(const std::string& tag, bool withCarrier) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& visitor = CreateObject("Visitor");
    visitor.transform().SetPosition(kAway);
    // A kinematic body goes only where the test puts it; gravity and contacts do not move it.
    visitor.AddComponent<engine::Rigidbody>().isKinematic = true;
    if (withCarrier) visitor.AddComponent<game::Container>().Inventory = &carried;
    // The tagged collider is on a child while the Container is on the parent, so the zone has to
    // find the carrier from the part that touched it.
    engine::Object& part = runtime.CreateObject("Part", &visitor);
    part.SetTag(tag);
    part.AddComponent<engine::SphereCollider>().radius = 0.5f;
    return visitor;
  }
  // Walks o into the zone, stands there for `steps` physics steps and walks out again.
  void Visit(engine::Object& o, int steps) {
    o.transform().SetPosition(kInside);
    // Ticking by exactly the fixed step gives one physics step per tick. The first one reports the
    // entry, which leaves steps - 1 for stays.
    for (int i = 0; i < steps; ++i) runtime.Tick(engine::Time::kFixedDeltaTime);
    o.transform().SetPosition(kAway);
    // The exit is reported only once a step has run with the body outside.
    runtime.Tick(engine::Time::kFixedDeltaTime);
  }

  std::vector<std::string> log;
  int stays = 0;
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
};

TEST_F(InteractZoneTest, OnlyACatcherColliderOfTheCarrierEntersStaysAndLeaves) {
  struct Case {
    const char* what;
    const char* tag;
    bool carrier;
    bool counts;
  };
  // The second and third rows each lack one of the two conditions, the tag or the carrier, so
  // neither is enough alone.
  const Case cases[] = {
      {"the carrier's catcher", "Catcher", true, true},
      {"another collider of the carrier", "Untagged", true, false},
      {"a catcher without a carrier", "Catcher", false, false},
  };
  for (const Case& c : cases) {
    log.clear();
    stays = 0;
    auto& zone = MakeTrigger<game::InteractZone_Tutorial>("Zone", kInside);
    Listen(zone);
    engine::Object& visitor = MakeVisitor(c.tag, c.carrier);
    Frame();
    Visit(visitor, 5);
    const std::vector<std::string> expected =
        c.counts ? std::vector<std::string>{"enter Visitor", "exit Visitor"} : std::vector<std::string>{};
    EXPECT_EQ(log, expected) << c.what;
    // Of the five steps inside, the first is the entry and the other four are stays.
    EXPECT_EQ(stays, c.counts ? 4 : 0) << c.what << ": one stay per physics step after the entry";
    // Both are removed before the next case, or the old zone would still stand in the same place
    // and write to the same log.
    DestroyNow(zone.object());
    DestroyNow(visitor);
  }
}

TEST_F(InteractZoneTest, AClosedZoneIgnoresTheCarrierAndStopsItsIdleEffectUntilOpenedAgain) {
  auto& zone = MakeTrigger<game::InteractZone>("Zone", kInside);
  auto& idle = CreateObject("Idle").AddComponent<engine::ParticleSystem>();
  zone.MainPs = &idle;
  Listen(zone);
  game::Container& player = MakePlayer(carried, kAway);
  Frame();

  zone.Activate(true);
  EXPECT_TRUE(zone.IsActive());
  EXPECT_TRUE(idle.isPlaying());
  // Gives the effect time to emit, so that the count of zero after closing means something.
  Frames(10);
  zone.Activate(false);
  EXPECT_FALSE(zone.IsActive());
  EXPECT_FALSE(idle.isPlaying());
  // No frame runs after Activate(false), so the particles are removed in the call and do not fade
  // out.
  EXPECT_EQ(idle.particleCount(), 0u) << "cleared at once";
  Visit(player.object(), 3);
  EXPECT_TRUE(log.empty());

  zone.Activate(true);
  Visit(player.object(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Player", "exit Player"}));
}

class TimedZoneTest : public InteractZoneTest {
 protected:
  TimedZoneTest() {
    zone.OpenDuration = 1.f;
    zone.FillBar = &bar;
    zone.timerAnim = &timerAnim;
    timerAnim.AddClip("EntranceTimer", 0.2f);
    timerAnim.AddClip(game::InteractZone_timed::kCloseClip, 0.2f);
    zone.OnTimerFinish.AddListener([this] { ++finished; });
    // The zone has two finish events, one without arguments and one that passes the carrier who
    // completed the fill.
    zone.OnTimerFinish_cathcer.AddListener([this](game::Container& c) { finishedBy.push_back(c.object().name()); });
    // Runs last, so that the first frame already finds the duration, bar, clips and listeners in
    // place.
    Frame();
  }
  void Enter() {
    player.transform().SetPosition(kInside);
    // These frames already count towards the fill, and those in Leave towards the drain. The tests
    // therefore read FillTimer afterwards instead of assuming a level.
    Frames(2);
  }
  void Leave() {
    player.transform().SetPosition(kAway);
    Frames(2);
  }

  game::InteractZone_timed& zone = MakeTrigger<game::InteractZone_timed>("Gate", kInside);
  engine::Image& bar = CreateObject("Fill").AddComponent<engine::Image>();
  engine::Animation& timerAnim = CreateObject("Timer").AddComponent<engine::Animation>();
  // Uses carried, which belongs to the base class and so exists before this member is initialised.
  game::Container& player = MakePlayer(carried, kAway);
  int finished = 0;
  std::vector<std::string> finishedBy;
};

TEST_F(TimedZoneTest, LeavingAtHalfFillDrainsAndReenteringContinuesFromTheDrainedLevel) {
  Enter();
  EXPECT_EQ(zone.TimeScale, 1);
  EXPECT_EQ(timerAnim.currentClip(), "EntranceTimer");
  const float entered = zone.FillTimer;
  Seconds(0.5f - entered);
  EXPECT_NEAR(zone.FillTimer, 0.5f, 2 * kFrameTime);
  // The bar shows the share of OpenDuration, from 0 to 1, and not the seconds.
  EXPECT_NEAR(bar.fillAmount, zone.FillTimer / zone.OpenDuration, 1e-6f);

  Leave();
  EXPECT_EQ(zone.TimeScale, -1);
  EXPECT_EQ(timerAnim.currentClip(), game::InteractZone_timed::kCloseClip);
  const float left = zone.FillTimer;
  Seconds(0.25f);
  EXPECT_NEAR(zone.FillTimer, left - 0.25f, 2 * kFrameTime) << "drains at the fill rate";
  const float drained = zone.FillTimer;

  Enter();
  EXPECT_EQ(finished, 0);
  // Stops short of the remaining time, about 0.75 s, by four frames. Enter has used up to two of
  // them, so at least two are left; the next six frames then go clearly past the end.
  Seconds(1.f - drained - 4 * kFrameTime);
  EXPECT_EQ(finished, 0) << "not before the remaining time has passed";
  Seconds(6 * kFrameTime);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedBy, std::vector<std::string>{"Player"});
}

TEST_F(TimedZoneTest, AfterACompletedFillTheZoneStaysIdleUntilTheCarrierEntersAgain) {
  Enter();
  Seconds(1.1f);
  ASSERT_EQ(finished, 1);
  // TimeScale is 1 while filling, -1 while draining and 0 at rest. Completing the fill also
  // empties the timer and the bar at once, with no drain.
  EXPECT_EQ(zone.TimeScale, 0);
  EXPECT_EQ(zone.FillTimer, 0.f);
  EXPECT_EQ(bar.fillAmount, 0.f);
  EXPECT_EQ(timerAnim.currentClip(), game::InteractZone_timed::kCloseClip);
  // Three times OpenDuration, long enough for a timer that kept running to finish again.
  Seconds(3.f);
  EXPECT_EQ(finished, 1) << "standing on does not fire again";
  EXPECT_EQ(zone.FillTimer, 0.f);

  // A second fill needs an exit and a new entry, and it starts from zero.
  Leave();
  Enter();
  Seconds(1.1f);
  EXPECT_EQ(finished, 2);
}

TEST_F(TimedZoneTest, ForceReadyCompletesAFillingZoneInTheNextFrame) {
  Enter();
  // Called just after entering, with nearly the whole second still to go, so one frame could not
  // complete the fill by itself.
  zone.ForceReady();
  Frame();
  EXPECT_EQ(finished, 1);
}

}  // namespace
