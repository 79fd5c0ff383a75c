// The Android bridge: on a desktop every lookup fails with NoRuntime and nothing is thrown; the
// fake bridge that the haptics tests use plays the API levels as a device would.

#include "engine/platform/AndroidBridge.h"

#include <gtest/gtest.h>

#include "engine/platform/AndroidBridgeDesktop.h"
#include "support/FakeAndroidBridge.h"

namespace {

using engine::BridgeStatus;
using engine::JavaArg;
using engine::JavaRef;
using testsupport::FakeAndroidBridge;

TEST(AndroidBridge, WithoutAnAndroidRuntimeEveryLookupAndCallFailsWithNoRuntime) {
  engine::AndroidBridge& bridge = engine::AndroidBridge::Current();  // nothing installed: the desktop bridge
  // An arbitrary nonzero handle, so the calls below have a target and NoRuntime is not mixed up
  // with an empty one.
  const JavaRef something{7};
  EXPECT_EQ(bridge.FindClass("android.os.Build$VERSION").status, BridgeStatus::NoRuntime);
  EXPECT_EQ(bridge.GetStaticInt(something, "SDK_INT").status, BridgeStatus::NoRuntime);
  EXPECT_EQ(bridge.GetStaticObject(something, "currentActivity").status, BridgeStatus::NoRuntime);
  EXPECT_EQ(bridge.CallStaticObject(something, "createOneShot", {JavaArg{std::int64_t{15}}, JavaArg{12}}).status,
            BridgeStatus::NoRuntime);
  EXPECT_EQ(bridge.CallBool(something, "hasVibrator").status, BridgeStatus::NoRuntime);
  EXPECT_EQ(bridge.CallVoid(something, "vibrate", {JavaArg{std::vector<std::int64_t>{0, 10, 20}}}),
            BridgeStatus::NoRuntime);
  // Releasing a handle this bridge never gave out must do no harm; getting to the next line is the
  // check.
  bridge.Release(something);
  EXPECT_FALSE(bridge.FindClass("android.os.Build$VERSION").value);
}

TEST(AndroidBridge, ATypedCallThatReturnsSomethingElseSaysTheMethodWasNotFound) {
  FakeAndroidBridge fake(29);
  // The same walk as on a device: the player class gives the activity, and the activity gives the
  // vibrator service. Each step needs the handle from the one before.
  const JavaRef player = fake.FindClass(engine::AndroidBridge::kPlayerClass).value;
  const JavaRef activity = fake.GetStaticObject(player, "currentActivity").value;
  const JavaRef vibrator = fake.CallObject(activity, "getSystemService", {JavaArg{std::string("vibrator")}}).value;
  // Object and method name are the same in both calls and only the requested return type differs.
  // JNI looks methods up by signature, so a bool method asked for as an object one does not exist.
  EXPECT_EQ(fake.CallObject(vibrator, "hasVibrator").status, BridgeStatus::MethodNotFound);
  EXPECT_EQ(fake.CallBool(vibrator, "hasVibrator").status, BridgeStatus::Ok);
}

TEST(FakeAndroidBridge, PlaysThePlatformClassesOfItsApiLevel) {
  // One level on each side of the two changes: 25 has no effect class, 28 has the class without
  // predefined effects, and 29 has both.
  const struct {
    int level;
    bool effectClass;
    bool predefined;
  } cases[] = {{25, false, false}, {28, true, false}, {29, true, true}};
  for (const auto& c : cases) {
    FakeAndroidBridge fake(c.level);
    const JavaRef version = fake.FindClass("android.os.Build$VERSION").value;
    EXPECT_EQ(fake.GetStaticInt(version, "SDK_INT").value, c.level);
    const auto effect = fake.FindClass("android.os.VibrationEffect");
    EXPECT_EQ(effect.ok(), c.effectClass) << c.level;
    // At level 25 there is no class handle to ask, so the member checks run for 28 and 29 only.
    if (effect.ok()) {
      EXPECT_EQ(fake.GetStaticInt(effect.value, "DEFAULT_AMPLITUDE").value, FakeAndroidBridge::kDefaultAmplitude);
      EXPECT_EQ(fake.GetStaticInt(effect.value, "EFFECT_TICK").ok(), c.predefined) << c.level;
      EXPECT_EQ(fake.CallStaticObject(effect.value, "createPredefined", {JavaArg{0}}).ok(), c.predefined) << c.level;
      // The method exists at these levels, so the refusal must come back as Threw, not as
      // MethodNotFound.
      EXPECT_EQ(fake.CallStaticObject(effect.value, "createOneShot", {JavaArg{std::int64_t{15}}, JavaArg{0}}).status,
                BridgeStatus::Threw)
          << "an amplitude of 0 is refused";
    }
  }
}

TEST(FakeAndroidBridge, AReleasedHandleCannotBeUsedAgain) {
  FakeAndroidBridge fake(29);
  const JavaRef version = fake.FindClass("android.os.Build$VERSION").value;
  fake.Release(version);
  EXPECT_EQ(fake.GetStaticInt(version, "SDK_INT").status, BridgeStatus::NullTarget);
  // The version class was the one handle taken, so the count is back at zero; the failed read
  // above must not have added another.
  EXPECT_EQ(fake.liveHandles(), 0u);
}

}  // namespace
