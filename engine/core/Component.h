#pragma once
// Components and their lifecycle. The rules, written once:
//
//  * Creation (Awake) runs once, when the component's object is first active in the hierarchy,
//    whether or not the component itself is enabled. Adding a component to an active object runs
//    it at once; a scene load or a template copy runs the creation calls of all its components
//    together, in ascending ExecutionOrder() (ties keep scene order), each followed by its enable.
//  * Enable and disable follow "object active in hierarchy and component enabled". Disable runs
//    before the object or component stops being live, enable after creation.
//  * Start runs once, before the component's first frame update (or physics update), the first
//    time it is enabled; a component enabled during a frame starts at the next start point. A
//    class with neither Start nor a frame call has nothing to wait for and counts as started from
//    its creation.
//  * Every frame: Update, then LateUpdate; every physics step (0.02 s): FixedUpdate. These reach
//    only started, enabled components of active objects, in execution order, then creation order.
//  * Trigger and collision contacts reach every component of the object that owns the collider,
//    enabled or not, while the object is active.
//  * Destruction is deferred to the end of the frame: disable, then OnDestroy (only for created
//    components); then references to it read as empty.
//  * Sequences and delayed calls of a component stop when its object becomes inactive in the
//    hierarchy or the component is destroyed; disabling the component alone does not stop them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class Transform;
class Runtime;
class Collider;
struct Collision;
class Sequence;
class SequenceHandle;

// Which frame calls, and enable, disable and start calls, a class overrides; a class is only
// visited for the calls it has.
inline constexpr std::uint8_t kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4;
inline constexpr std::uint8_t kHookOnEnable = 8, kHookOnDisable = 16, kHookStart = 64;
inline constexpr std::uint8_t kAllHooks =
    kHookUpdate | kHookLateUpdate | kHookFixedUpdate | kHookOnEnable | kHookOnDisable | kHookStart;
// A class with none of these has nothing that waits for its start: it counts as started from its
// creation and never takes a start entry.
inline constexpr std::uint8_t kHooksAfterStart = kHookStart | kHookUpdate | kHookLateUpdate | kHookFixedUpdate;
// A plain disable call destroys nothing and starts no sequence or delayed call (a pooled copy's
// hand-back). A class declares its own OnDisable plain by naming itself as PlainDisable; a leaf's own
// switch then stops the component's timed work first and makes that call as its very last step,
// with nothing held around it. A subclass that overrides OnDisable is plain only if it says so too.
inline constexpr std::uint8_t kHookPlainDisable = 32;

class Component;

// The frame calls T overrides. &T::Update names the class that last declared Update, so a class
// that does not override it still has Component's; an inaccessible override counts as present.
// OnDisable is plain while the class that last declared it is T's PlainDisable (an inaccessible
// override is not plain).
template <class T>
constexpr std::uint8_t HooksOf();

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const;

  bool enabled() const { return Has(kEnabled); }
  void SetEnabled(bool enabled);
  // True between enable and disable: the object is active in the hierarchy and this is enabled.
  bool isActiveAndEnabled() const { return Has(kActiveAndEnabled); }
  bool awoken() const { return Has(kAwoken); }
  // Declares the calls this component's class overrides (see HooksOf); all of them by default.
  void DeclareHooks(std::uint8_t hooks) { hooks_ = hooks; }
  bool started() const { return Has(kStarted); }

  // The class name the game knows this component by (for dumps, logs and the inspector).
  std::string_view ClassName() const;
  // Order of creation calls at scene load; lower first. Per class; default 0.
  virtual int ExecutionOrder() const { return 0; }

  // Sequences: timed behaviours owned by this component; they run at once up to their first wait.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();

  // Delayed calls by name: call after delay seconds of game time; repeating ones then every rate s.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  // Lifecycle hooks; see the rules above. Only the runtime calls them (the physics world the
  // contacts); a class overrides them where its own callers cannot reach them either.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  // Application notices, sent to created components of active objects.
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Runtime;
  friend class SequenceScheduler;
  friend class ComponentType;
  friend class PhysicsWorld;
  template <class T>
  friend constexpr std::uint8_t HooksOf();
  void Expire() { MarkDead(); }
  bool HasTimedWork() const { return !sequenceSlots_.empty() || delayedCalls_ != 0; }

  // The lifecycle state, one bit each, so that a switch tests several in one go.
  using Flags = std::uint8_t;
  static constexpr Flags kEnabled = 1, kAwoken = 2, kStarted = 4, kStartQueued = 8, kActiveAndEnabled = 16,
                         kDestroyQueued = 32, kDestroyed = 64;
  // Set when a sequence or delayed call is added, cleared once a stop finds none left: a switch
  // off looks for timed work to stop only when this is set.
  static constexpr Flags kMayHaveTimedWork = 128;
  bool Has(Flags flag) const { return (flags_ & flag) != 0; }
  void Set(Flags flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }

  // The flags come first, beside the class's table: a frame call tests them on every component of
  // its list, and they then share the memory line that the call itself reads.
  std::uint8_t hooks_ = kAllHooks;
  Flags flags_ = kEnabled;
  Object* object_ = nullptr;
  // The object's runtime, from Attach on (an object never changes runtime): the frame calls of a
  // crowd ask for the time without reaching into every object.
  Runtime* runtime_ = nullptr;
  const ComponentType* type_ = nullptr;  // its class, from Attach on
  std::uint64_t serial_ = 0;             // creation order, for stable ordering
  int order_ = 0;                        // ExecutionOrder(), taken at creation
  std::vector<std::uint32_t> sequenceSlots_;
  std::uint32_t delayedCalls_ = 0;
  // While kStartQueued: the runtime's round (high half) and place (low half) of its start entry.
  std::uint64_t startEntry_ = 0;
};

inline const ComponentType& ComponentType::Of(const Component& component) {
  return component.type_ ? *component.type_ : Find(typeid(component), nullptr);
}

template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  } else {
    hooks |= kHookUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  } else {
    hooks |= kHookLateUpdate;
  }
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  } else {
    hooks |= kHookFixedUpdate;
  }
  if constexpr (requires { &T::OnEnable; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>) hooks |= kHookOnEnable;
  } else {
    hooks |= kHookOnEnable;
  }
  if constexpr (requires { &T::OnDisable; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>) hooks |= kHookOnDisable;
  } else {
    hooks |= kHookOnDisable;
  }
  if constexpr (requires { &T::Start; }) {
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) hooks |= kHookStart;
  } else {
    hooks |= kHookStart;
  }
  if constexpr (requires {
                  typename T::PlainDisable;
                  &T::OnDisable;
                }) {
    if constexpr (std::is_same_v<decltype(&T::OnDisable), void (T::PlainDisable::*)()>) hooks |= kHookPlainDisable;
  }
  return hooks;
}

}  // namespace engine
