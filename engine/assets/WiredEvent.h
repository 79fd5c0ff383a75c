#pragma once
// Scene-wired events: a list of targets (object, component class, operation) stored with the scene,
// plus handlers added by code; invoking calls the targets in order, then the handlers.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

// One wired handler: the named operation of the first component of that class on the object.
struct WiredTarget {
  Ref<Object> object;
  std::string component;
  std::string method;
  nlohmann::json argument;  // the constant passed to a one-argument operation; null for none
};

// Calls the target's operation; false when the object is gone or has no such component or operation.
bool CallWiredTarget(const WiredTarget& target);

template <class... Args>
class WiredEvent {
 public:
  std::vector<WiredTarget> targets;

  // Adds a handler after the existing code handlers; the connection removes it again.
  Connection AddListener(std::function<void(Args...)> handler) { return listeners_.Add(std::move(handler)); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // Wired targets that no longer resolve are skipped.
  void Invoke(Args... args) const {
    if (!targets.empty()) {
      const std::vector<WiredTarget> snapshot = targets;  // a wired operation may rewire this event
      for (const WiredTarget& t : snapshot) CallWiredTarget(t);
    }
    listeners_.Invoke(args...);
  }

 private:
  Event<Args...> listeners_;
};

// Content form of one target: {"object": path, "component": class, "method": operation} and, for an
// operation that takes one, a constant "argument". The class
// and its operation must be registered; whether the object has such a component is asked at each call.
template <>
struct FieldTraits<WiredTarget> {
  static void Copy(WiredTarget& dst, const WiredTarget& src, const RemapTable& remap) {
    FieldTraits<Ref<Object>>::Copy(dst.object, src.object, remap);
    dst.component = src.component;
    dst.method = src.method;
    dst.argument = src.argument;
  }
  static void Read(WiredTarget& dst, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json Write(const WiredTarget& v, const WriteContext& wc);
};

// A copied event calls the copy's own parts where the template's event called the template's, and
// keeps no code handlers: those belong to whoever added them. In content it is the list of targets.
template <class... Args>
struct FieldTraits<WiredEvent<Args...>> {
  using Targets = FieldTraits<std::vector<WiredTarget>>;
  static void Copy(WiredEvent<Args...>& dst, const WiredEvent<Args...>& src, const RemapTable& remap) {
    Targets::Copy(dst.targets, src.targets, remap);
  }
  static void Read(WiredEvent<Args...>& dst, const nlohmann::json& j, LoadContext& ctx) {
    Targets::Read(dst.targets, j, ctx);
  }
  static nlohmann::json Write(const WiredEvent<Args...>& v, const WriteContext& wc) {
    return Targets::Write(v.targets, wc);
  }
};

}  // namespace engine
