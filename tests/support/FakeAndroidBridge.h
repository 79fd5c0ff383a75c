#pragma once
// An Android bridge that plays a device of a given API level with a vibrator service, and records
// every call. "android.os.Build$VERSION".SDK_INT is the level; "android.os.VibrationEffect" exists
// from 26 (createOneShot, DEFAULT_AMPLITUDE) and has predefined effects from 29 (createPredefined,
// EFFECT_*); vibrate(long) works on every level, vibrate(VibrationEffect) from 26. Handles come and
// go as on a device: each lookup hands out a new one, and a released handle can no longer be used.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace testsupport {

class FakeAndroidBridge : public engine::AndroidBridge {
 public:
  // The platform's values for the constants the game reads.
  static constexpr std::int32_t kDefaultAmplitude = -1;
  static constexpr std::int32_t kEffectClick = 0;
  static constexpr std::int32_t kEffectDoubleClick = 1;
  static constexpr std::int32_t kEffectTick = 2;
  static constexpr std::int32_t kEffectHeavyClick = 5;

  // One call through the bridge, as the game made it.
  struct CallRecord {
    std::string operation;  // "FindClass", "GetStaticInt", "GetStaticObject", "CallStatic", "Call", "Release"
    std::string target;     // the class or object it went to ("android.os.VibrationEffect", "vibrator")
    std::string name;       // class, field or method name
    std::vector<engine::JavaArg> args;
    engine::BridgeStatus status = engine::BridgeStatus::Ok;
  };
  // What reached the vibrator: one entry per accepted "vibrate" call.
  struct Vibration {
    std::optional<std::int64_t> milliseconds;  // the older vibrate(long)
    std::string effect;                        // "createOneShot(15, 12)", "createPredefined(0)"
    bool operator==(const Vibration&) const = default;
  };

  explicit FakeAndroidBridge(int apiLevel, bool hasVibrator = true);
  ~FakeAndroidBridge() override;

  // Installs this bridge as AndroidBridge::Current() for its lifetime.
  void Install();

  engine::BridgeResult<engine::JavaRef> FindClass(std::string_view name) override;
  engine::BridgeResult<std::int32_t> GetStaticInt(engine::JavaRef type, std::string_view field) override;
  engine::BridgeResult<engine::JavaRef> GetStaticObject(engine::JavaRef type, std::string_view field) override;
  engine::BridgeResult<engine::JavaValue> CallStatic(engine::JavaRef type, std::string_view method,
                                                     engine::JavaType returns,
                                                     std::span<const engine::JavaArg> args) override;
  engine::BridgeResult<engine::JavaValue> Call(engine::JavaRef object, std::string_view method,
                                               engine::JavaType returns,
                                               std::span<const engine::JavaArg> args) override;
  void Release(engine::JavaRef ref) override;

  const std::vector<CallRecord>& calls() const { return calls_; }
  // The calls of one method or field name, in order.
  std::vector<CallRecord> CallsNamed(std::string_view name) const;
  const std::vector<Vibration>& vibrations() const { return vibrations_; }
  int cancels() const { return cancels_; }
  // Handles handed out and not yet released.
  std::size_t liveHandles() const { return objects_.size(); }
  void ClearRecords();

 private:
  enum class Kind { Class, Activity, Vibrator, Effect };
  struct FakeObject {
    Kind kind;
    std::string name;  // class name, or the effect's description
  };
  engine::JavaRef Make(Kind kind, std::string name);
  const FakeObject* Find(engine::JavaRef ref) const;
  engine::BridgeStatus Record(std::string operation, engine::JavaRef target, std::string_view name,
                              std::span<const engine::JavaArg> args, engine::BridgeStatus status);

  int apiLevel_;
  bool hasVibrator_;
  std::map<std::uint64_t, FakeObject> objects_;
  std::uint64_t nextId_ = 1;
  std::vector<CallRecord> calls_;
  std::vector<Vibration> vibrations_;
  int cancels_ = 0;
  bool installed_ = false;
  engine::AndroidBridge* previous_ = nullptr;
};

}  // namespace testsupport
