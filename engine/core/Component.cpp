/*
 * Passes a component's timed work to its runtime's scheduler and its on/off switch to the runtime
 * itself. Starting a sequence or delayed call needs an attached component, as it goes through
 * object_ or runtime_. Stopping all, cancelling and querying look at the component's own slots and
 * count first, so with nothing pending they never reach the runtime.
 */
#include "engine/core/Component.h"

#include <spdlog/spdlog.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
  if (Has(kEnabled) == enabled) return;
  Set(kEnabled, enabled);
  // A component built apart from any object (a copy, a loaded one) takes the flag to its Attach.
  if (object_) runtime().Sync(*this);
}

std::string_view Component::ClassName() const { return ComponentType::Of(*this).name(); }

// The component's own enabled flag is not tested, so a disabled one on an active object can still
// start sequences.
SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!object_->activeInHierarchy() || Has(kDestroyed)) {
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
  // The rate of -1 marks a call that does not repeat.
  runtime().sequences().AddDelayedCall(*this, std::move(name), delay, -1.f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  // A negative rate would read as that one-shot mark, so -2 is passed as 0, while 0.5 stays.
  runtime().sequences().AddDelayedCall(*this, std::move(name), delay, rate < 0.f ? 0.f : rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  if (delayedCalls_ == 0) return;
  const std::string n(name);
  runtime().sequences().CancelDelayedCalls(*this, &n);
}

void Component::CancelInvoke() {
  // The null name selects delayed calls of every name.
  if (delayedCalls_ != 0) runtime().sequences().CancelDelayedCalls(*this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
  if (delayedCalls_ == 0) return false;
  const std::string n(name);
  return runtime().sequences().HasDelayedCall(*this, &n);
}

bool Component::IsInvoking() const { return delayedCalls_ != 0; }

}  // namespace engine
