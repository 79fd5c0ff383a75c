// The splash tween runner: index reuse, the progress of each frame, natural ends and stops.

#include "game/feedback/Splasher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/feedback/SplashLerpers.h"
#include "game/feedback/SplashObject.h"
#include "support/FrameworkFixture.h"

namespace {

using game::ISplashLerper;
using game::Splasher;
using game::SplashLerper;
using Log = std::vector<std::string>;

// A lerper that records its calls.
class RecordingLerper : public SplashLerper {
 public:
  // The log is held by reference, so that lerpers and targets write to one list and the order of
  // their calls can be compared.
  RecordingLerper(float duration, Log& log) : SplashLerper(duration), log_(log) {}
  std::vector<float> progress;
  void OnSplashLoop(float t) override { progress.push_back(t); }
  void OnSplashEnd() override { log_.push_back("lerper end " + std::to_string(SplashIndex())); }
  void OnSplashStart() override { log_.push_back("lerper start " + std::to_string(SplashIndex())); }

 private:
  Log& log_;
};

class Target : public game::SplashObject {
 public:
  Log* log = nullptr;
  // Does nothing until MakeTarget has set the log.
  void OnSplashEnds() override {
    if (log) log->push_back("object end");
  }
};

// StartSplash gives a lerper an index, notes it in the target's splsahIndexes and applies progress
// 0 at once; each later frame applies the next progress. When a splash ends or is stopped, its
// index leaves the target and goes to removedSplashIndexes for reuse. Step drives the runtime at a
// fixed 0.1 s, so progress after n steps is n * 0.1 / duration.
class SplasherTest : public testsupport::FrameworkFixture {
 protected:
  static constexpr float kStep = 0.1f;  // seconds per frame in these tests
  Log log;
  Splasher& splasher = CreateObject("Splasher").AddComponent<Splasher>();
  Target& target = MakeTarget("Target");

  Target& MakeTarget(std::string name) {
    Target& t = CreateObject(std::move(name)).AddComponent<Target>();
    t.log = &log;
    return t;
  }
  std::shared_ptr<RecordingLerper> Lerper(float duration) { return std::make_shared<RecordingLerper>(duration, log); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Tick(kStep);
  }
};

TEST_F(SplasherTest, IndicesCountUpAndTheFreedOnesAreReusedFirst) {
  Step();
  const int a = splasher.StartSplash(Lerper(10.f), target);
  const int b = splasher.StartSplash(Lerper(0.3f), target);
  const int c = splasher.StartSplash(Lerper(10.f), target);
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 1, 2}));

  // A duration of 0.3 s reaches 1 on the third step and ends on the fourth; the fifth is spare.
  Step(5);  // index 1 ends
  ASSERT_EQ(target.splsahIndexes, (std::vector<int>{0, 2}));

  EXPECT_EQ(splasher.StartSplash(Lerper(10.f), target), 1);
  // Index 1 was the only free one and is taken again by now, so numbering goes on after 2.
  EXPECT_EQ(splasher.StartSplash(Lerper(10.f), target), 3);
}

TEST_F(SplasherTest, ASplashRunsFromZeroToExactlyOneAndEndsOnTheFollowingFrame) {
  Step();
  auto lerper = Lerper(0.5f);
  std::vector<float> raw;
  lerper->SplashLoopEvent() = [&](float t) { raw.push_back(t); };
  lerper->SplashStartEvent() = [&] { log.push_back("start event"); };
  lerper->SplashEndEvent() = [&] { log.push_back("end event"); };

  splasher.StartSplash(lerper, target);
  Step(5);
  EXPECT_EQ(log, (Log{"start event", "lerper start 0"})) << "not ended on the frame with t = 1";
  Step();

  const std::vector<float> expected{0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
  ASSERT_EQ(lerper->progress.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(lerper->progress[i], expected[i], 1e-5f) << i;
  // Exact on purpose: the last call must pass 1 itself, not a sum of rounded steps close to it, so
  // that a blend finishes on its end value.
  EXPECT_EQ(lerper->progress.back(), 1.f);
  EXPECT_EQ(raw, lerper->progress);
  // The end runs from the lerper's event through the target to the lerper's own method, which can
  // still read its index 0 at that point.
  EXPECT_EQ(log, (Log{"start event", "lerper start 0", "end event", "object end", "lerper end 0"}));
  EXPECT_TRUE(target.splsahIndexes.empty());
  EXPECT_TRUE(splasher.splashPool.empty());
}

TEST_F(SplasherTest, DisablingTheObjectStopsItsSplashesWithoutEndCallbacks) {
  Step();
  auto first = Lerper(1.f);
  auto second = Lerper(1.f);
  first->SplashEndEvent() = [&] { log.push_back("end event"); };
  splasher.StartSplash(first, target);
  splasher.StartSplash(second, target);
  Step(2);
  // Drops the two start entries, so anything logged from here on would be an unwanted end
  // callback.
  log.clear();

  target.SetEnabled(false);
  // Two seconds, twice the duration, so a splash that was still running would have ended by now.
  Step(20);

  EXPECT_EQ(log, Log{});
  // Progress 0 from the start plus two steps; nothing after the disable.
  EXPECT_EQ(first->progress.size(), 3u);
  EXPECT_TRUE(splasher.splashPool.empty());
  EXPECT_EQ(splasher.removedSplashIndexes, (std::vector<int>{0, 1}));
}

TEST_F(SplasherTest, DestroyingTheObjectStopsItsSplashes) {
  Step();
  auto lerper = Lerper(1.f);
  splasher.StartSplash(lerper, target);

  DestroyNow(target.object());
  Step(20);

  // Left to run, the splash would have recorded eleven values, from 0 to 1 in steps of 0.1.
  EXPECT_LE(lerper->progress.size(), 2u);
  EXPECT_TRUE(splasher.splashPool.empty());
}

TEST_F(SplasherTest, AStopForAnIndexThatIsNotRunningOrBelongsToAnotherObjectDoesNothing) {
  Step();
  Target& other = MakeTarget("Other");
  auto lerper = Lerper(1.f);
  const int index = splasher.StartSplash(lerper, target);

  // Three stops that must miss: a running index with the wrong owner, the same index asked for by
  // an object that does not own it, and an index that was never given out.
  splasher.StopSplash(index, other);
  other.StopSplash(index);
  splasher.StopSplash(7, target);
  // Ten steps reach 1, the eleventh ends the splash and one is spare.
  Step(12);

  EXPECT_EQ(lerper->progress.back(), 1.f);
  EXPECT_EQ(log.back(), "lerper end 0");
}

TEST_F(SplasherTest, StartingAnArrayGivesOneIndexPerLerperAndStoppingAnArrayStopsEach) {
  Step();
  const std::vector<std::shared_ptr<ISplashLerper>> lerpers{Lerper(1.f), Lerper(1.f), Lerper(1.f)};
  const std::vector<int> indexes = splasher.StartSplash(lerpers, target);
  ASSERT_EQ(indexes, (std::vector<int>{0, 1, 2}));

  const std::vector<int> some{2, 0};
  splasher.StopSplash(some, target);

  EXPECT_EQ(target.splsahIndexes, (std::vector<int>{1}));
  // Freed indexes are kept in the order of the stops, not sorted.
  EXPECT_EQ(splasher.removedSplashIndexes, (std::vector<int>{2, 0}));
}

TEST_F(SplasherTest, ConcreteLerpersWriteTheirBlendToTheTarget) {
  Step();
  engine::Transform& moved = CreateObject("Moved").transform();
  engine::Object& from = CreateObject("From");
  engine::Object& to = CreateObject("To");
  to.transform().SetPosition({0.f, 0.f, 10.f});
  to.transform().SetLocalScale(engine::Vec3(3.f));

  auto position = std::make_shared<game::SplashPositionLerper_Vector3>(engine::Vec3(0.f), engine::Vec3(10.f, 0.f, 0.f), 1.f, &moved);
  auto scale = std::make_shared<game::SplashScaleLerper_Transform>(&from.transform(), &to.transform(), 1.f, &moved);
  // This lerper has no transform to write to; its result is read through CurrentValue.
  auto turn = std::make_shared<game::SplashRotationLerper_Quaternioin>(engine::kIdentity, engine::Euler(0.f, 90.f, 0.f), 1.f);
  splasher.StartSplash(position, target);
  splasher.StartSplash(scale, target);
  splasher.StartSplash(turn, target);
  Step(5);  // t = 0.5 applied on this frame

  EXPECT_NEAR(moved.position().x, 5.f, 1e-4f);
  // Halfway between the default scale of 1 and the target's 3.
  EXPECT_NEAR(moved.localScale().y, 2.f, 1e-4f);
  EXPECT_NEAR(engine::Angle(turn->CurrentValue(), engine::Euler(0.f, 45.f, 0.f)), 0.f, 0.1f);

  // Changed in mid-blend: a lerper that had copied its ends at the start would finish at 3 instead
  // of 5.
  to.transform().SetLocalScale(engine::Vec3(5.f));  // the transform-based blend follows its ends
  Step(5);
  EXPECT_NEAR(moved.localScale().y, 5.f, 1e-4f);
}

TEST_F(SplasherTest, TheRotationBlendTakesTheShorterWay) {
  const engine::Quat a = engine::Euler(0.f, 10.f, 0.f);
  const engine::Quat b = -engine::Euler(0.f, 30.f, 0.f);  // the same rotation, other hemisphere

  // Without a change of sign for the second quaternion the blend would turn the long way round and
  // pass through 200 degrees instead of 20.
  const engine::Quat half = game::SplashRotation::Blend(a, b, 0.5f);

  EXPECT_NEAR(engine::Angle(half, engine::Euler(0.f, 20.f, 0.f)), 0.f, 0.1f);
  EXPECT_NEAR(engine::Angle(game::SplashRotation::Blend(a, b, 3.f), b), 0.f, 0.1f) << "t is clamped";
}

}  // namespace
