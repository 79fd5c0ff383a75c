#pragma once
// The game's way into the Android runtime: classes by name, static field reads, static and instance
// calls with simple arguments, and handles that the caller releases. Methods are found by name and
// by the kinds of the arguments given. Without an Android runtime every lookup fails with NoRuntime.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A handle to a class or an object of the Android runtime; id 0 is null. Every handle that the
// bridge returns belongs to the caller, who releases it once (Release) when done with it.
struct JavaRef {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const JavaRef&) const = default;
};

// One argument: a Java long, int, String, int[], long[] or object.
using JavaArg = std::variant<std::int64_t, std::int32_t, std::string, std::vector<std::int32_t>,
                             std::vector<std::int64_t>, JavaRef>;

// What a call returns, as Java declares it.
enum class JavaType { Void, Boolean, Int, Long, Object };
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, JavaRef>;

enum class BridgeStatus {
  Ok,
  NoRuntime,       // there is no Android runtime here (a desktop build)
  ClassNotFound,   // no class of that name on this device
  FieldNotFound,   // the class has no static field of that name and type
  MethodNotFound,  // no method of that name takes these arguments and returns that type
  NullTarget,      // the class or object handle is null or was released
  Threw            // the call raised a Java exception, which the bridge caught and cleared
};

template <class T>
struct BridgeResult {
  BridgeStatus status = BridgeStatus::NoRuntime;
  T value{};
  bool ok() const { return status == BridgeStatus::Ok; }
};

class AndroidBridge {
 public:
  // The engine's Android activity class, whose static "currentActivity" is the running activity.
  static constexpr std::string_view kPlayerClass = "org.harvestlegion.engine.GameActivity";

  virtual ~AndroidBridge() = default;

  // The installed bridge, else the desktop bridge (no Android runtime).
  static AndroidBridge& Current();
  // Installs a bridge (nullptr: the desktop one again); the caller keeps it alive meanwhile.
  static void SetCurrent(AndroidBridge* bridge);

  // A class by its binary name ("android.os.Build$VERSION").
  virtual BridgeResult<JavaRef> FindClass(std::string_view name) = 0;
  virtual BridgeResult<std::int32_t> GetStaticInt(JavaRef type, std::string_view field) = 0;
  virtual BridgeResult<JavaRef> GetStaticObject(JavaRef type, std::string_view field) = 0;
  virtual BridgeResult<JavaValue> CallStatic(JavaRef type, std::string_view method, JavaType returns,
                                             std::span<const JavaArg> args) = 0;
  virtual BridgeResult<JavaValue> Call(JavaRef object, std::string_view method, JavaType returns,
                                       std::span<const JavaArg> args) = 0;
  // Lets the runtime collect what the handle refers to; a null handle is ignored.
  virtual void Release(JavaRef ref) = 0;

  // Typed forms of the calls above.
  BridgeResult<JavaRef> CallStaticObject(JavaRef type, std::string_view method, const std::vector<JavaArg>& args = {});
  BridgeResult<JavaRef> CallObject(JavaRef object, std::string_view method, const std::vector<JavaArg>& args = {});
  BridgeResult<bool> CallBool(JavaRef object, std::string_view method, const std::vector<JavaArg>& args = {});
  BridgeStatus CallVoid(JavaRef object, std::string_view method, const std::vector<JavaArg>& args = {});
};

// A readable name for logs ("NoRuntime").
std::string_view ToString(BridgeStatus status);

}  // namespace engine
