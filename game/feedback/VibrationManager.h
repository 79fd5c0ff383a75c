#pragma once
// Haptic pulses: the one component that talks to the Android vibrator through the Android bridge.
// Predefined effects from API level 29, fixed one-shot pulses below, nothing without a vibrator,
// nothing while the settings' vibration switch is off. On a desktop (no Android runtime) the same
// pulses rumble an attached game controller instead.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AndroidBridge.h"

namespace game {

class VibrationManager : public engine::Component {
 public:
  // The live manager, or empty.
  static inline engine::Ref<VibrationManager> Instance;

  // The least time between two one-shot requests (seconds of unscaled time).
  float minInterval = 0.f;
  engine::JavaRef vibrator;              // the vibrator service object
  engine::JavaRef vibrationEffectClass;  // "android.os.VibrationEffect", API level 26 and above
  int defaultAmplitude = 0;              // "DEFAULT_AMPLITUDE", API level 26 and above
  // When the last one-shot request passed the interval check (seconds of unscaled time).
  float lastVibrationTime = std::numeric_limits<float>::lowest();
  int ApiLevel = 1;
  bool HasVibrator = false;

  bool DoesSupportPredefinedEffect() const { return ApiLevel > 28; }
  bool DoesSupportVibrationEffect() const { return ApiLevel > 25; }

  // Class-wide pulses on the live manager.
  static void TICK();
  static void CLICK();
  static void HEAVY_CLICK();
  static void DOUBLE_CLICK();

  // A one-shot pulse of that length (ms) and amplitude (1..255, or the platform default).
  static void CreateOneShot(std::int64_t milliseconds, std::int32_t amplitude);
  static void CreateOneShot(std::int64_t milliseconds);

  // Plays a predefined effect: true when done or there is no vibrator, false below API level 29.
  bool VibratePredefined(int effectId);
  void vibrateEffectPredefined(int effectId);
  // The platform's effect object for a predefined effect id (the caller releases it); null on failure.
  engine::JavaRef createEffect_Predefined(int effectId);
  // Calls the static `function` of VibrationEffect with args and vibrates with the effect, subject
  // to the switch and minInterval; below API level 26 vibrates for args[0] milliseconds instead.
  void CreateVibrationEffect(std::string_view function, const std::vector<engine::JavaArg>& args);
  void Cancel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  enum class Pulse { Tick, Click, HeavyClick, DoubleClick };
  static void NamedPulse(Pulse pulse);
  void SetUp();
  void ReleaseHandles();
  void Rumble(Pulse pulse);

  bool noAndroidRuntime_ = false;  // set-up found no Android runtime: pulses go to a controller

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
