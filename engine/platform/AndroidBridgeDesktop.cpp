/*
 * Answers lookups and calls with NoRuntime and an empty value, whatever the arguments, so code
 * written against the bridge interface also runs on a desktop and takes its failure path.
 */
#include "engine/platform/AndroidBridgeDesktop.h"

namespace engine {

BridgeResult<JavaRef> DesktopAndroidBridge::FindClass(std::string_view) { return {BridgeStatus::NoRuntime, {}}; }

BridgeResult<std::int32_t> DesktopAndroidBridge::GetStaticInt(JavaRef, std::string_view) {
  return {BridgeStatus::NoRuntime, 0};
}

BridgeResult<JavaRef> DesktopAndroidBridge::GetStaticObject(JavaRef, std::string_view) {
  return {BridgeStatus::NoRuntime, {}};
}

BridgeResult<JavaValue> DesktopAndroidBridge::CallStatic(JavaRef, std::string_view, JavaType,
                                                         std::span<const JavaArg>) {
  // The empty JavaValue holds std::monostate, its first alternative, so no handle needs releasing.
  return {BridgeStatus::NoRuntime, {}};
}

BridgeResult<JavaValue> DesktopAndroidBridge::Call(JavaRef, std::string_view, JavaType, std::span<const JavaArg>) {
  return {BridgeStatus::NoRuntime, {}};
}

}  // namespace engine
