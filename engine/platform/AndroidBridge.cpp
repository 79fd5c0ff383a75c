/*
 * Keeps the installed bridge and turns the variant results of its virtual calls into typed ones.
 * Each typed call passes the JavaType it expects to Call or CallStatic, and all but CallVoid let
 * As unpack the value. Current falls back to a desktop bridge, so callers get a working reference
 * even when none is installed.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/platform/AndroidBridgeDesktop.h"

namespace engine {

namespace {
AndroidBridge* gInstalled = nullptr;

// A failed call keeps its own status. An Ok result that holds another type, such as an int where
// CallBool wants a bool, becomes MethodNotFound with a default value.
template <class T>
BridgeResult<T> As(const BridgeResult<JavaValue>& r) {
  if (!r.ok()) return {r.status, T{}};
  if (const T* v = std::get_if<T>(&r.value)) return {BridgeStatus::Ok, *v};
  return {BridgeStatus::MethodNotFound, T{}};
}
}  // namespace

AndroidBridge& AndroidBridge::Current() {
  static DesktopAndroidBridge desktop;
  return gInstalled ? *gInstalled : desktop;
}

// Only the pointer is kept, so an owner installs nullptr or another bridge before destroying this
// one.
void AndroidBridge::SetCurrent(AndroidBridge* bridge) { gInstalled = bridge; }

BridgeResult<JavaRef> AndroidBridge::CallStaticObject(JavaRef type, std::string_view method,
                                                      const std::vector<JavaArg>& args) {
  return As<JavaRef>(CallStatic(type, method, JavaType::Object, args));
}

BridgeResult<JavaRef> AndroidBridge::CallObject(JavaRef object, std::string_view method,
                                                const std::vector<JavaArg>& args) {
  return As<JavaRef>(Call(object, method, JavaType::Object, args));
}

BridgeResult<bool> AndroidBridge::CallBool(JavaRef object, std::string_view method, const std::vector<JavaArg>& args) {
  return As<bool>(Call(object, method, JavaType::Boolean, args));
}

BridgeStatus AndroidBridge::CallVoid(JavaRef object, std::string_view method, const std::vector<JavaArg>& args) {
  return Call(object, method, JavaType::Void, args).status;
}

std::string_view ToString(BridgeStatus status) {
  switch (status) {
    case BridgeStatus::Ok:
      return "Ok";
    case BridgeStatus::NoRuntime:
      return "NoRuntime";
    case BridgeStatus::ClassNotFound:
      return "ClassNotFound";
    case BridgeStatus::FieldNotFound:
      return "FieldNotFound";
    case BridgeStatus::MethodNotFound:
      return "MethodNotFound";
    case BridgeStatus::NullTarget:
      return "NullTarget";
    case BridgeStatus::Threw:
      return "Threw";
  }
  // Every enumerator returns above, so only a value cast from outside the enum gets here.
  return "Unknown";
}

}  // namespace engine
