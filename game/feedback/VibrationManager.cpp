#include "game/feedback/VibrationManager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ControllerRumble.h"
#include "game/feedback/PredefinedEffect.h"
#include "game/framework/Setting.h"

namespace game {

namespace {

using engine::AndroidBridge;
using engine::JavaArg;
using engine::JavaRef;

constexpr const char* kVersionClass = "android.os.Build$VERSION";
constexpr const char* kVibrationEffectClass = "android.os.VibrationEffect";
constexpr int kFirstEffectLevel = 26;      // VibrationEffect and amplitudes
constexpr int kFirstPredefinedLevel = 29;  // predefined effects

// Below API level 29: one-shot length (ms) and amplitude of each pulse.
struct OneShot {
  std::int64_t milliseconds;
  std::int32_t amplitude;
};

// Controller motors need a little longer than a phone's to be felt at all.
constexpr engine::RumblePulse kRumbles[] = {
    {0.0f, 0.30f, 30},   // Tick
    {0.20f, 0.50f, 40},  // Click
    {0.70f, 0.90f, 80},  // HeavyClick
    {0.30f, 0.60f, 60},  // DoubleClick
};

}  // namespace

// --- class-wide pulses -------------------------------------------------------------------------

void VibrationManager::TICK() { NamedPulse(Pulse::Tick); }
void VibrationManager::CLICK() { NamedPulse(Pulse::Click); }
void VibrationManager::HEAVY_CLICK() { NamedPulse(Pulse::HeavyClick); }
void VibrationManager::DOUBLE_CLICK() { NamedPulse(Pulse::DoubleClick); }

void VibrationManager::NamedPulse(Pulse pulse) {
  VibrationManager* manager = Instance.get();
  if (!manager) return;
  if (!manager->HasVibrator) {
    if (manager->noAndroidRuntime_) manager->Rumble(pulse);
    return;
  }
  if (manager->ApiLevel < kFirstPredefinedLevel) {
    static constexpr OneShot kOneShots[] = {{12, 12}, {15, 12}, {30, 12}, {30, 12}};
    const OneShot& shot = kOneShots[static_cast<int>(pulse)];
    CreateOneShot(shot.milliseconds, shot.amplitude);
    return;
  }
  switch (pulse) {
    case Pulse::Tick:
      manager->vibrateEffectPredefined(PredefinedEffect::TICK);
      break;
    case Pulse::Click:
      manager->vibrateEffectPredefined(PredefinedEffect::CLICK);
      break;
    case Pulse::HeavyClick:
      manager->vibrateEffectPredefined(PredefinedEffect::HEAVY_CLICK);
      break;
    case Pulse::DoubleClick:
      manager->vibrateEffectPredefined(PredefinedEffect::DOUBLE_CLICK);
      break;
  }
}

void VibrationManager::Rumble(Pulse pulse) {
  if (!Setting::isVibrationOn) return;
  engine::ControllerRumble::Current().Rumble(kRumbles[static_cast<int>(pulse)]);
}

// --- one-shots ---------------------------------------------------------------------------------

void VibrationManager::CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
  VibrationManager* manager = Instance.get();
  if (!manager || milliseconds <= 0) return;
  manager->CreateVibrationEffect("createOneShot", {JavaArg{milliseconds}, JavaArg{amplitude}});
}

// Without a live manager there is no platform default to use, so nothing happens.
void VibrationManager::CreateOneShot(std::int64_t milliseconds) {
  if (VibrationManager* manager = Instance.get()) CreateOneShot(milliseconds, manager->defaultAmplitude);
}

// The interval is measured in unscaled time, so a slowed or paused game does not bunch pulses up.
// The time is taken before the vibrator check, as a dropped request must not be the one counted.
void VibrationManager::CreateVibrationEffect(std::string_view function, const std::vector<JavaArg>& args) {
  if (!Setting::isVibrationOn) return;
  const double now = runtime().time().unscaledTime();
  if (now - static_cast<double>(lastVibrationTime) < static_cast<double>(minInterval)) return;
  lastVibrationTime = static_cast<float>(now);
  if (!HasVibrator || args.empty()) return;

  AndroidBridge& bridge = AndroidBridge::Current();
  if (ApiLevel < kFirstEffectLevel) {
    // The older vibrate(long milliseconds).
    bridge.CallVoid(vibrator, "vibrate", {args.front()});
    return;
  }
  const engine::BridgeResult<JavaRef> effect = bridge.CallStaticObject(vibrationEffectClass, function, args);
  if (!effect.ok() || !effect.value) return;
  bridge.CallVoid(vibrator, "vibrate", {JavaArg{effect.value}});
  bridge.Release(effect.value);
}

// --- predefined effects ------------------------------------------------------------------------

bool VibrationManager::VibratePredefined(int effectId) {
  if (!HasVibrator) return true;
  if (ApiLevel < kFirstPredefinedLevel) return false;
  vibrateEffectPredefined(effectId);
  return true;
}

// Predefined effects are short platform patterns; they are not held to minInterval.
void VibrationManager::vibrateEffectPredefined(int effectId) {
  if (!Setting::isVibrationOn) return;
  AndroidBridge& bridge = AndroidBridge::Current();
  const JavaRef effect = createEffect_Predefined(effectId);
  if (!effect) return;
  bridge.CallVoid(vibrator, "vibrate", {JavaArg{effect}});
  bridge.Release(effect);
}

JavaRef VibrationManager::createEffect_Predefined(int effectId) {
  const auto effect = AndroidBridge::Current().CallStaticObject(vibrationEffectClass, "createPredefined",
                                                                {JavaArg{static_cast<std::int32_t>(effectId)}});
  return effect.ok() ? effect.value : JavaRef{};
}

void VibrationManager::Cancel() { AndroidBridge::Current().CallVoid(vibrator, "cancel"); }

// --- lifecycle ---------------------------------------------------------------------------------

void VibrationManager::Awake() {
  object().KeepAcrossLoads();
  if (!Instance) {
    Instance = this;
  } else if (Instance.get() != this) {
    spdlog::error("There are two instances of singleton class VibrationManager!");
    runtime().Destroy(*this);
  }
}

void VibrationManager::OnEnable() {
  if (Instance.get() == this) SetUp();
}

void VibrationManager::OnDestroy() {
  if (Instance.get() != this) return;
  ReleaseHandles();
  Instance.Reset();
}

void VibrationManager::ReleaseHandles() {
  AndroidBridge& bridge = AndroidBridge::Current();
  bridge.Release(vibrator);
  bridge.Release(vibrationEffectClass);
  vibrator = {};
  vibrationEffectClass = {};
}

// Runs on every enable and refreshes every platform value. Each step needs the one before; the
// first failure ends it, leaving pulses to do nothing. Handles of the platform's classes and of the
// activity are only needed here and are released at once; the vibrator and VibrationEffect are kept.
void VibrationManager::SetUp() {
  AndroidBridge& bridge = AndroidBridge::Current();
  ReleaseHandles();
  HasVibrator = false;
  noAndroidRuntime_ = false;

  const auto version = bridge.FindClass(kVersionClass);
  if (!version.ok()) {
    noAndroidRuntime_ = version.status == engine::BridgeStatus::NoRuntime;
    return;
  }
  const auto sdk = bridge.GetStaticInt(version.value, "SDK_INT");
  bridge.Release(version.value);
  if (!sdk.ok()) return;
  ApiLevel = sdk.value;

  const auto player = bridge.FindClass(AndroidBridge::kPlayerClass);
  if (!player.ok()) return;
  const auto activity = bridge.GetStaticObject(player.value, "currentActivity");
  bridge.Release(player.value);
  if (!activity.ok() || !activity.value) return;
  const auto service = bridge.CallObject(activity.value, "getSystemService", {JavaArg{std::string("vibrator")}});
  bridge.Release(activity.value);
  if (!service.ok() || !service.value) return;
  vibrator = service.value;

  const auto has = bridge.CallBool(vibrator, "hasVibrator");
  if (!has.ok()) return;
  HasVibrator = has.value;
  if (ApiLevel < kFirstEffectLevel) return;

  const auto effectClass = bridge.FindClass(kVibrationEffectClass);
  if (!effectClass.ok()) return;
  vibrationEffectClass = effectClass.value;
  const auto amplitude = bridge.GetStaticInt(vibrationEffectClass, "DEFAULT_AMPLITUDE");
  if (!amplitude.ok()) return;
  defaultAmplitude = amplitude.value;
  if (ApiLevel < kFirstPredefinedLevel) return;

  const struct {
    const char* field;
    int* target;
  } effects[] = {{"EFFECT_CLICK", &PredefinedEffect::CLICK},
                 {"EFFECT_DOUBLE_CLICK", &PredefinedEffect::DOUBLE_CLICK},
                 {"EFFECT_HEAVY_CLICK", &PredefinedEffect::HEAVY_CLICK},
                 {"EFFECT_TICK", &PredefinedEffect::TICK}};
  for (const auto& e : effects) {
    const auto id = bridge.GetStaticInt(vibrationEffectClass, e.field);
    if (!id.ok()) return;
    *e.target = id.value;
  }
}

// Scene-wired events (buttons, animation events) can ask for a pulse by its name.
void VibrationManager::RegisterClass(engine::ClassRegistry& registry) {
  using Op = std::function<void(VibrationManager&)>;
  registry.Register<VibrationManager>("VibrationManager")
      .Field("minInterval", &VibrationManager::minInterval)
      .Operation("TICK", Op([](VibrationManager&) { VibrationManager::TICK(); }))
      .Operation("CLICK", Op([](VibrationManager&) { VibrationManager::CLICK(); }))
      .Operation("HEAVY_CLICK", Op([](VibrationManager&) { VibrationManager::HEAVY_CLICK(); }))
      .Operation("DOUBLE_CLICK", Op([](VibrationManager&) { VibrationManager::DOUBLE_CLICK(); }))
      .Operation("Cancel", &VibrationManager::Cancel);
}

}  // namespace game
