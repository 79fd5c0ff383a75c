#pragma once
// An event on an animation clip: at `time` seconds into the clip, calls `method` (with an optional
// constant argument) on the components of the animated object. Content: {"time", "method", "argument"}.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldTraits.h"

namespace engine {

class Object;

struct ClipEvent {
  float time = 0.f;  // seconds into the clip
  std::string method;
  nlohmann::json argument;  // null: the operation takes none

  // Calls the operation on every live component of the object that has it.
  void SendTo(Object& object) const;

  static void FromJson(ClipEvent& dst, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json ToJson(const ClipEvent& v, const WriteContext& wc);
};

}  // namespace engine
