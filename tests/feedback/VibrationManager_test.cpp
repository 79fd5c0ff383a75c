// Haptic pulses against a fake Android runtime at API levels 25, 28 and 29: the one-shot fallback,
// predefined effects, the request interval, the vibration switch, one manager for the run, and the
// controller rumble that stands in on a desktop.

#include "game/feedback/VibrationManager.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <sstream>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/ControllerRumble.h"
#include "game/feedback/PredefinedEffect.h"
#include "game/framework/Setting.h"
#include "support/FakeAndroidBridge.h"
#include "support/FrameworkFixture.h"

namespace {

using game::VibrationManager;
using testsupport::FakeAndroidBridge;
using Vibration = FakeAndroidBridge::Vibration;

// The tests install a fake Android bridge of a chosen API level, create a VibrationManager on it
// and compare the vibrations the fake recorded with the expected ones. The static pulses go
// through the manager's Instance, which picks the means by level: a plain duration at 25, a
// one-shot effect at 28, a predefined effect at 29. The bridge has to be installed before the
// manager, whose set-up reads the device. The vibration switch, the current bridge and the current
// controller rumble are global, so they are put back after use.
Vibration Legacy(std::int64_t ms) { return {ms, {}}; }
// An effect has no plain duration, so a legacy vibration and an effect never compare equal.
Vibration Effect(std::string description) { return {std::nullopt, std::move(description)}; }

class VibrationManagerTest : public testsupport::FrameworkFixture {
 protected:
  VibrationManagerTest() { game::Setting::isVibrationOn = true; }
  ~VibrationManagerTest() override {
    game::Setting::isVibrationOn = true;
    // Runs before the fake member is freed, so the global pointer is not left on a dead bridge.
    engine::AndroidBridge::SetCurrent(nullptr);
  }

  // A device of that level with a manager set up on it; the records start after set-up.
  VibrationManager& Device(int apiLevel, float minInterval = 0.f, bool hasVibrator = true) {
    // Frees the previous fake. A manager made on it still holds its handles, so tests that call
    // Device repeatedly destroy the old manager first.
    fake = std::make_unique<FakeAndroidBridge>(apiLevel, hasVibrator);
    fake->Install();
    VibrationManager& m = CreateManager(minInterval);
    // Forgets the calls made by set-up but not the live handles, which the tests go on counting.
    fake->ClearRecords();
    return m;
  }
  VibrationManager& CreateManager(float minInterval) {
    return AddComponent<VibrationManager>(CreateObject("VibrationManager"),
                                          [&](VibrationManager& m) { m.minInterval = minInterval; });
  }
  std::size_t VibrateCalls() const { return fake->CallsNamed("vibrate").size(); }

  std::unique_ptr<FakeAndroidBridge> fake;
};

// The order matches the columns of expected in the next test, which pairs the two by index.
const struct {
  const char* name;
  void (*pulse)();
} kPulses[] = {{"TICK", &VibrationManager::TICK},
               {"CLICK", &VibrationManager::CLICK},
               {"HEAVY_CLICK", &VibrationManager::HEAVY_CLICK},
               {"DOUBLE_CLICK", &VibrationManager::DOUBLE_CLICK}};

TEST_F(VibrationManagerTest, EachPulseReachesTheVibratorAsItsApiLevelAllows) {
  const struct {
    int level;
    Vibration expected[4];  // TICK, CLICK, HEAVY_CLICK, DOUBLE_CLICK
  } cases[] = {
      {25, {Legacy(12), Legacy(15), Legacy(30), Legacy(30)}},
      {28,
       {Effect("createOneShot(12, 12)"), Effect("createOneShot(15, 12)"), Effect("createOneShot(30, 12)"),
        Effect("createOneShot(30, 12)")}},
      {29,
       {Effect("createPredefined(2)"), Effect("createPredefined(0)"), Effect("createPredefined(5)"),
        Effect("createPredefined(1)")}},
  };
  for (const auto& c : cases) {
    for (int p = 0; p < 4; ++p) {
      // A new device for each pulse, so the record holds exactly one vibration.
      VibrationManager& manager = Device(c.level);
      kPulses[p].pulse();
      EXPECT_EQ(fake->vibrations(), std::vector<Vibration>{c.expected[p]}) << kPulses[p].name << " at " << c.level;
      // What stays held is the vibrator, and VibrationEffect where it exists; every effect went back.
      EXPECT_EQ(fake->liveHandles(), c.level >= 26 ? 2u : 1u) << kPulses[p].name << " at " << c.level;
      DestroyNow(manager.object());
      EXPECT_EQ(fake->liveHandles(), 0u) << "the manager releases what it held";
    }
  }
}

TEST_F(VibrationManagerTest, SetUpReadsOnlyWhatTheDevicesLevelOffers) {
  VibrationManager& old = Device(25);
  EXPECT_EQ(old.ApiLevel, 25);
  EXPECT_TRUE(old.HasVibrator);
  EXPECT_FALSE(old.DoesSupportVibrationEffect());
  EXPECT_FALSE(old.vibrationEffectClass);
  EXPECT_EQ(old.defaultAmplitude, 0);
  DestroyNow(old.object());

  VibrationManager& mid = Device(28);
  EXPECT_TRUE(mid.DoesSupportVibrationEffect());
  EXPECT_FALSE(mid.DoesSupportPredefinedEffect());
  EXPECT_EQ(mid.defaultAmplitude, FakeAndroidBridge::kDefaultAmplitude);
  VibrationManager::CreateOneShot(20);
  // The form with one argument fills in the default amplitude that set-up read from the device,
  // here -1.
  EXPECT_EQ(fake->vibrations(), std::vector<Vibration>{Effect("createOneShot(20, -1)")});
  // Predefined effects need level 29; the false result tells the caller that nothing was played,
  // so it can fall back to a one-shot.
  EXPECT_FALSE(mid.VibratePredefined(FakeAndroidBridge::kEffectClick));
  DestroyNow(mid.object());

  VibrationManager& modern = Device(29);
  EXPECT_TRUE(modern.DoesSupportPredefinedEffect());
  EXPECT_EQ(game::PredefinedEffect::CLICK, FakeAndroidBridge::kEffectClick);
  EXPECT_EQ(game::PredefinedEffect::DOUBLE_CLICK, FakeAndroidBridge::kEffectDoubleClick);
  EXPECT_EQ(game::PredefinedEffect::HEAVY_CLICK, FakeAndroidBridge::kEffectHeavyClick);
  EXPECT_EQ(game::PredefinedEffect::TICK, FakeAndroidBridge::kEffectTick);
  EXPECT_TRUE(modern.VibratePredefined(FakeAndroidBridge::kEffectHeavyClick));
  EXPECT_EQ(fake->vibrations(), std::vector<Vibration>{Effect("createPredefined(5)")});
}

TEST_F(VibrationManagerTest, OneShotsCloserThanTheIntervalAreDroppedButPredefinedEffectsAreNot) {
  // Two clicks 0.05 s apart with an interval of 0.1 s: the one-shots of 25 and 28 lose the second,
  // while the predefined effect of 29 does not check the interval.
  const struct {
    int level;
    std::size_t pulses;
  } cases[] = {{25, 1}, {28, 1}, {29, 2}};
  for (const auto& c : cases) {
    VibrationManager& manager = Device(c.level, 0.1f);
    VibrationManager::CLICK();
    const float accepted = manager.lastVibrationTime;
    Frames(3);  // 0.05 s
    VibrationManager::CLICK();
    EXPECT_EQ(fake->vibrations().size(), c.pulses) << "at " << c.level;
    if (c.level < 29) {
      EXPECT_FLOAT_EQ(manager.lastVibrationTime, accepted) << "a dropped request is not counted";
      // Had the dropped click restarted the interval, this third one would come only 0.067 s after
      // it and be dropped as well.
      Frames(4);  // 0.117 s after the first
      VibrationManager::CLICK();
      EXPECT_EQ(fake->vibrations().size(), 2u) << "at " << c.level;
    }
    DestroyNow(manager.object());
  }
}

TEST_F(VibrationManagerTest, AOneShotOfNoLengthIsIgnoredAndLeavesTheIntervalAlone) {
  VibrationManager& manager = Device(28, 0.1f);
  VibrationManager::CreateOneShot(0, 12);
  VibrationManager::CreateOneShot(-5, 12);
  // The length is checked before the bridge is used at all, so not even a failed call is recorded.
  EXPECT_TRUE(fake->calls().empty());
  // The lowest float means that nothing has vibrated yet, so the first request passes at whatever
  // time it comes.
  EXPECT_EQ(manager.lastVibrationTime, std::numeric_limits<float>::lowest());
  VibrationManager::CreateOneShot(40, 200);
  EXPECT_EQ(fake->vibrations(), std::vector<Vibration>{Effect("createOneShot(40, 200)")});
}

TEST_F(VibrationManagerTest, WithTheVibrationSwitchOffNoPulseReachesTheVibratorUntilItIsOnAgain) {
  for (int level : {25, 28, 29}) {
    VibrationManager& manager = Device(level, 0.1f);
    game::Setting::isVibrationOn = false;
    for (const auto& p : kPulses) p.pulse();
    VibrationManager::CreateOneShot(40, 12);
    // The direct call obeys the switch too, not only the named pulses.
    manager.VibratePredefined(FakeAndroidBridge::kEffectTick);
    EXPECT_EQ(VibrateCalls(), 0u) << "at " << level;
    game::Setting::isVibrationOn = true;
    // No frame has passed since the blocked requests, so this click gets through only if they left
    // the 0.1 s interval alone.
    VibrationManager::CLICK();
    EXPECT_EQ(fake->vibrations().size(), 1u) << "at " << level;
    DestroyNow(manager.object());
  }
}

TEST_F(VibrationManagerTest, ADeviceWithoutAVibratorGetsNoPulses) {
  for (int level : {25, 28, 29}) {
    VibrationManager& manager = Device(level, 0.f, false);
    EXPECT_FALSE(manager.HasVibrator);
    for (const auto& p : kPulses) p.pulse();
    // True at 25 and 28 as well, where a device with a vibrator would get false: the missing
    // vibrator is checked before the level.
    EXPECT_TRUE(manager.VibratePredefined(FakeAndroidBridge::kEffectClick)) << "nothing to do counts as done";
    EXPECT_EQ(VibrateCalls(), 0u) << "at " << level;
    DestroyNow(manager.object());
  }
}

TEST_F(VibrationManagerTest, ASecondManagerLogsTheTwoInstancesErrorAndGoesTheFirstStaysInCharge) {
  VibrationManager& first = Device(29);
  EXPECT_EQ(&first.object().scene(), &runtime.persistentScene()) << "it survives scene loads";
  // A new active scene shows that the first manager does not depend on the scene it was created
  // in.
  runtime.ActivateScene(runtime.NewScene("World_2", 3));

  std::ostringstream log;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
  // Added last so that pop_back removes this very sink; it writes to the local stream and must be
  // gone before the stream is.
  spdlog::default_logger()->sinks().push_back(sink);
  VibrationManager& second = CreateManager(0.f);
  // A Ref turns empty when its component is destroyed, whereas the plain reference must not be
  // used after the frame.
  engine::Ref<VibrationManager> secondRef(second);
  Frame();
  spdlog::default_logger()->sinks().pop_back();

  EXPECT_NE(log.str().find("There are two instances of singleton class VibrationManager!"), std::string::npos);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(VibrationManager::Instance.get(), &first);
  VibrationManager::TICK();
  EXPECT_EQ(fake->vibrations().size(), 1u);
}

TEST_F(VibrationManagerTest, SettingUpAgainOnEnableHoldsNoMoreHandlesThanBefore) {
  VibrationManager& manager = Device(29);
  // The second set-up must release or reuse what the first one acquired; otherwise the count would
  // grow with each enable.
  const std::size_t held = fake->liveHandles();
  manager.SetEnabled(false);
  manager.SetEnabled(true);
  EXPECT_EQ(fake->liveHandles(), held);
  EXPECT_TRUE(manager.HasVibrator);
  manager.Cancel();
  EXPECT_EQ(fake->cancels(), 1);
}

// A desktop has no Android runtime; the pulses go to a game controller, still behind the switch.
TEST_F(VibrationManagerTest, OnADesktopPulsesRumbleAnAttachedControllerInstead) {
  struct RecordingRumble : engine::ControllerRumble {
    std::vector<engine::RumblePulse> pulses;
    engine::RumbleResult Rumble(const engine::RumblePulse& pulse) override {
      pulses.push_back(pulse);
      return engine::RumbleResult::Rumbled;
    }
  } rumble;
  // No fake bridge is installed in this test, so the manager finds no Android runtime and turns to
  // this rumble.
  engine::ControllerRumble::SetCurrent(&rumble);
  VibrationManager& manager = CreateManager(0.f);
  // The flag speaks only of an Android vibrator and stays false although the pulses below are felt
  // on the controller.
  EXPECT_FALSE(manager.HasVibrator);

  VibrationManager::TICK();
  VibrationManager::HEAVY_CLICK();
  ASSERT_EQ(rumble.pulses.size(), 2u);
  EXPECT_LT(rumble.pulses[0].milliseconds, rumble.pulses[1].milliseconds) << "a heavy click is the longer pulse";
  game::Setting::isVibrationOn = false;
  VibrationManager::CLICK();
  EXPECT_EQ(rumble.pulses.size(), 2u);
  // The rumble is a local object, so the global pointer has to be cleared before it goes out of
  // scope.
  engine::ControllerRumble::SetCurrent(nullptr);
}

TEST_F(VibrationManagerTest, WithoutAManagerPulsesAndOneShotsDoNothing) {
  // A working device is present, so an empty call list shows that the static methods stop at the
  // missing Instance and never reach the bridge.
  fake = std::make_unique<FakeAndroidBridge>(29);
  fake->Install();
  for (const auto& p : kPulses) p.pulse();
  VibrationManager::CreateOneShot(30);
  VibrationManager::CreateOneShot(30, 12);
  EXPECT_TRUE(fake->calls().empty());
}

}  // namespace
