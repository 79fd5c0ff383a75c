#pragma once
// The Android bridge of a desktop build: there is no Android runtime, so every lookup and call
// reports NoRuntime and nothing is thrown, as on a device without one.

#include "engine/platform/AndroidBridge.h"

namespace engine {

class DesktopAndroidBridge : public AndroidBridge {
 public:
  BridgeResult<JavaRef> FindClass(std::string_view name) override;
  BridgeResult<std::int32_t> GetStaticInt(JavaRef type, std::string_view field) override;
  BridgeResult<JavaRef> GetStaticObject(JavaRef type, std::string_view field) override;
  BridgeResult<JavaValue> CallStatic(JavaRef type, std::string_view method, JavaType returns,
                                     std::span<const JavaArg> args) override;
  BridgeResult<JavaValue> Call(JavaRef object, std::string_view method, JavaType returns,
                               std::span<const JavaArg> args) override;
  void Release(JavaRef ref) override {}
};

}  // namespace engine
