#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <spdlog/spdlog.h>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Runtime& Component::runtime() const { return object_->runtime(); }
const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component built apart from any object (a copy, a loaded one) takes the flag to its Attach.
  if (object_) runtime().Sync(*this);
}

// The class name is the C++ type's own name without its namespace, so that dumps and logs use the
// game's names without every class having to spell them out.
std::string_view Component::ClassName() const {
  static std::map<std::type_index, std::string> names;
  const std::type_index key(typeid(*this));
  auto it = names.find(key);
  if (it == names.end()) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(key.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : key.name();
    // Keep template arguments whole; drop the namespace of the outer name only.
    const auto angle = full.find('<');
    const auto cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    it = names.emplace(key, cut == std::string::npos ? full : full.substr(cut + 2)).first;
  }
  return it->second;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!object_->activeInHierarchy() || destroyed_) {
    spdlog::warn("{} on {}: a sequence cannot start while the object is inactive", ClassName(), name());
    return {};
  }
  return runtime().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
  handle.Stop();
  handle = {};
}

void Component::StopAllSequences() {
  if (!sequenceSlots_.empty()) runtime().sequences().StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
  runtime().sequences().AddDelayedCall(*this, std::move(name), delay, -1.f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  runtime().sequences().AddDelayedCall(*this, std::move(name), delay, rate < 0.f ? 0.f : rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  if (delayedCalls_ == 0) return;
  const std::string n(name);
  runtime().sequences().CancelDelayedCalls(*this, &n);
}

void Component::CancelInvoke() {
  if (delayedCalls_ != 0) runtime().sequences().CancelDelayedCalls(*this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
  if (delayedCalls_ == 0) return false;
  const std::string n(name);
  return runtime().sequences().HasDelayedCall(*this, &n);
}

bool Component::IsInvoking() const { return delayedCalls_ != 0; }

}  // namespace engine
