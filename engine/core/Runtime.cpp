#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;

// Components lie apart in memory, so the frame calls fetch each one a few places ahead of the call.
constexpr std::size_t kReadAhead = 16;

bool ByOrder(const Component* a, const Component* b) {
  return a->ExecutionOrder() < b->ExecutionOrder();
}
}  // namespace

Runtime::Runtime(RuntimeConfig config) : random_(config.seed) {
  previous_ = gCurrent;
  gCurrent = this;
  persistent_ = std::make_unique<Scene>(*this, "KeptAcrossLoads", -1);
  persistent_->live_ = true;
  active_ = std::make_unique<Scene>(*this, "Untitled", -1);
  active_->live_ = true;
}

Runtime::~Runtime() {
  // Components get their disable and destroy calls, so that they let go of shared assets.
  std::vector<Object*> roots = active_->roots_;
  roots.insert(roots.end(), persistent_->roots_.begin(), persistent_->roots_.end());
  Teardown(roots);
  // Scenes held elsewhere outlive the runtime. Objects that came into them from a live scene have
  // created components, which get their calls now; then the scenes no longer know the runtime.
  for (Scene* s : scenes_) {
    if (s == active_.get() || s == persistent_.get()) continue;
    if (s->HoldsCreatedComponents()) Teardown(s->roots_);
    s->runtime_ = nullptr;
  }
  graveyard_.clear();
  // Every created component has been through its teardown, which takes it off the start queue;
  // whatever might still be listed waits no more.
  for (auto* list : {&startQueue_, &startWork_})
    for (Component* c : *list)
      if (c) c->Set(Component::kStartQueued, false);
  active_.reset();
  persistent_.reset();
  for (LiveSetBase* set : liveSets_) set->RuntimeGone();
  gCurrent = previous_;
}

Runtime* Runtime::Current() { return gCurrent; }

Object& Runtime::CreateObject(std::string name, Object* parent) {
  return (parent ? parent->scene() : *active_).CreateObject(std::move(name), parent);
}

Object* Runtime::FindObject(std::string_view name) const {
  if (Object* o = active_->Find(name)) return o;
  return persistent_->Find(name);
}

std::unique_ptr<Scene> Runtime::NewScene(std::string name, int buildIndex) {
  return std::make_unique<Scene>(*this, std::move(name), buildIndex);
}

void Runtime::ActivateScene(std::unique_ptr<Scene> scene) {
  Teardown(active_->roots_);
  graveyardScenes_.push_back(std::move(active_));
  active_ = std::move(scene);
  active_->live_ = true;

  // Creation calls of the new scene run in execution order; ties keep scene order.
  std::vector<Component*> all;
  active_->ForEachObject([&](Object& o) {
    for (auto& c : o.components_) all.push_back(c.get());
  });
  std::stable_sort(all.begin(), all.end(), ByOrder);
  OpenBatch();
  for (Component* c : all) batch_.emplace_back(c);
  EndBatch();
  CollectGarbage();
}

void Runtime::EndBatch() {
  --watchers_;
  if (--batchDepth_ > 0 || batch_.empty()) return;
  std::vector<Ref<Component>> work;
  work.swap(batch_);
  std::stable_sort(work.begin(), work.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a && b && ByOrder(a.get(), b.get());
  });
  for (auto& ref : work)
    if (Component* c = ref.get()) Sync(*c);
}

void Runtime::OnAttached(Component& c) { Sync(c); }

// A component with nothing that waits for its start counts as started from its creation, so that
// neither enable path queues a start for it.
[[gnu::noinline]] void Runtime::Awaken(Component& c) {
  c.Set(Component::kAwoken, true);
  if (!(c.hooks_ & kHooksAfterStart)) c.flags_ |= Component::kStarted;
  c.order_ = c.ExecutionOrder();
  c.serial_ = nextSerial_++;
  newLive_.push_back(&c);
  ++liveCount_;
  c.Awake();
}

// The queue's storage is reused from round to round, so it grows (out of line) only while the game
// enables more components in one round than it ever has.
inline void Runtime::QueueStart(Component& c) {
  if (startQueue_.size() == startQueue_.capacity()) [[unlikely]]
    return GrowStartQueue(c);
  QueueStartInRoom(c);
}

inline void Runtime::QueueStartInRoom(Component& c) {
  c.flags_ |= Component::kStartQueued;
  c.startEntry_ = startRoundTag_ | startQueue_.size();
  startQueue_.push_back(&c);
}

[[gnu::noinline]] void Runtime::GrowStartQueue(Component& c) {
  startQueue_.reserve(std::max<std::size_t>(16, 2 * startQueue_.capacity()));
  QueueStartInRoom(c);
}

inline void Runtime::Enable(Component& c) {
  c.flags_ |= Component::kActiveAndEnabled;
  if (!liveSets_.empty()) TellLiveSets(c, true);
  if (!(c.flags_ & (Component::kStarted | Component::kStartQueued))) QueueStart(c);
  if (c.hooks_ & kHookOnEnable) c.OnEnable();
}

inline void Runtime::Disable(Component& c) {
  c.flags_ &= ~Component::kActiveAndEnabled;
  if (!liveSets_.empty()) TellLiveSets(c, false);
  if (c.hooks_ & kHookOnDisable) c.OnDisable();
}

// Once its object is inactive, a component that is not destroyed and may have sequences or delayed
// calls has them stopped.
inline bool Runtime::NeedsTimedWorkStopped(const Component& c, const Object& o) {
  constexpr Component::Flags kLook = Component::kDestroyed | Component::kMayHaveTimedWork;
  return !o.activeInHierarchy() && (c.flags_ & kLook) == Component::kMayHaveTimedWork;
}

[[gnu::noinline]] void Runtime::StopTimedWork(Component& c) {
  if (!c.sequenceSlots_.empty()) c.StopAllSequences();
  if (c.delayedCalls_ != 0) c.CancelInvoke();
  if (!c.HasTimedWork()) c.flags_ &= ~Component::kMayHaveTimedWork;
}

// Sync of a component that is not destroyed, of an object o in a live scene, with no batch open.
inline void Runtime::SyncLive(Component& c, const Object& o) {
  if (o.activeInHierarchy_ && !c.Has(Component::kAwoken)) [[unlikely]] {
    Awaken(c);
    if (c.Has(Component::kDestroyed)) return;
  }
  constexpr Component::Flags kWant = Component::kEnabled | Component::kAwoken;
  const bool want = o.activeInHierarchy_ && (c.flags_ & kWant) == kWant;
  if (want != c.Has(Component::kActiveAndEnabled)) {
    if (want)
      Enable(c);
    else
      Disable(c);
  }
  if (NeedsTimedWorkStopped(c, o)) [[unlikely]]
    StopTimedWork(c);
}

// Brings one component in line with its object's state: creation, enable or disable, start queue,
// and the end of its sequences when the object is inactive. Safe to call again at any time. The
// common case (an awoken component switched on or off) stays inline; the rest is out of line.
inline void Runtime::SyncNow(Component& c) {
  if (c.Has(Component::kDestroyed)) return;
  const Object& o = *c.object_;
  if (o.dying_) [[unlikely]]
    return;
  if (!o.scene_->live_) [[unlikely]]
    return SyncNotLive(c);
  if (batchDepth_ > 0) [[unlikely]] {
    batch_.emplace_back(&c);
    return;
  }
  SyncLive(c, o);
}

// A scene that is not live (being built, or holding templates) runs nothing. A component there that
// is enabled came with its object from a live scene: it is disabled and its timed work stops, as if
// its object were switched off, until its scene goes live.
[[gnu::noinline]] void Runtime::SyncNotLive(Component& c) {
  if (!c.Has(Component::kActiveAndEnabled) && !(c.flags_ & Component::kMayHaveTimedWork)) return;
  if (batchDepth_ > 0) {
    batch_.emplace_back(&c);
    return;
  }
  if (c.Has(Component::kActiveAndEnabled)) Disable(c);
  if (!c.Has(Component::kDestroyed) && (c.flags_ & Component::kMayHaveTimedWork)) StopTimedWork(c);
}

// A destroyed component reads as destroyed_ for as long as its memory is held, so that flag is
// the only check a component needs here. A batch opened by a callback closes before the callback
// returns, so whether one is open is the same for the whole walk. Components join the end of an
// object's list during a frame, so the walk reaches the ones the object had when it began.
inline void Runtime::SyncComponentsOf(Object& o) {
  if (!o.IsAlive() || o.dying_) return;
  if (batchDepth_ > 0) [[unlikely]] {
    for (std::size_t i = 0; i < o.components_.size(); ++i) SyncNow(*o.components_[i]);
    return;
  }
  for (std::size_t i = 0, n = o.components_.size(); i < n && i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.Has(Component::kDestroyed)) continue;
    if (o.scene_->live_) [[likely]]
      SyncLive(c, o);
    else
      SyncNotLive(c);
  }
}

// The callbacks may destroy any of these objects or add components to them. Destroyed ones keep
// their memory while the hold lasts and are skipped; components only ever join the end of an
// object's list during a frame, so each object's calls reach the components it had when its turn
// came.
void Runtime::OnHierarchyChanged(std::span<Object* const> changed) {
  GarbageHold hold(*this);
  for (Object* o : changed) SyncComponentsOf(*o);
}

// Most leaves that switch are pooled copies: one awoken, enabled component in a live scene, with
// no batch open and no live set listening. Such a component needs only what SyncLive would do for
// it (its flag, its start entry, its callback and, once off, the end of its timed work), so that is
// all this does; anything else takes the walk. Such an object remembers its component (plainLeaf_)
// beside its flags, so the switch reads neither its lists nor its scene, and the component's
// runtime is the object's, one read nearer. A plain disable call (a pooled copy's hand-back) comes
// after the end of the timed work, as the switch's last step: nothing is read after it, so nothing
// needs holding around it.
template <bool kOn>
inline void Runtime::SwitchLeaf(Object& leaf) {
  leaf.activeSelf_ = kOn;
  const bool now = kOn && (!leaf.parent_ || leaf.parent_->activeInHierarchy_);
  if (now == leaf.activeInHierarchy_) return;
  leaf.activeInHierarchy_ = now;
  Component& c = *leaf.plainLeaf_;
  Runtime& r = *c.runtime_;
  // Awoken and enabled, not destroyed, and enabled now exactly when it is about to be disabled.
  constexpr Component::Flags kLook =
      Component::kAwoken | Component::kEnabled | Component::kDestroyed | Component::kActiveAndEnabled;
  constexpr Component::Flags kWas = Component::kAwoken | Component::kEnabled | (kOn ? 0 : Component::kActiveAndEnabled);
  if (r.watchers_ != 0 || (c.flags_ & kLook) != kWas) [[unlikely]]
    return r.SyncLeaf(leaf);
  if constexpr (kOn) {
    // The queue grows out of line, so that a switch calls nothing but its component's callback.
    if (!(c.flags_ & (Component::kStarted | Component::kStartQueued))) {
      if (r.startQueue_.size() == r.startQueue_.capacity()) [[unlikely]]
        return r.SwitchOnGrowingStartQueue(leaf, c);
      r.QueueStartInRoom(c);
    }
    FinishSwitchOn(leaf, c);
  } else {
    c.flags_ &= ~Component::kActiveAndEnabled;
    if (c.hooks_ & kHookPlainDisable) {
      if (NeedsTimedWorkStopped(c, leaf)) [[unlikely]]
        return StopTimedWorkThenDisable(c);
      return c.OnDisable();
    }
    if (c.hooks_ & kHookOnDisable) return CallSwitchHook<&Component::OnDisable>(c);
    if (NeedsTimedWorkStopped(c, leaf)) [[unlikely]]
      r.StopTimedWork(c);
  }
}

// Out of line, so that a plain switch-off keeps nothing aside either.
void Runtime::StopTimedWorkThenDisable(Component& c) {
  c.runtime_->StopTimedWork(c);
  c.OnDisable();
}

// Nothing has changed since the object was found on, so no timed work needs stopping.
inline void Runtime::FinishSwitchOn(Object& leaf, Component& c) {
  c.flags_ |= Component::kActiveAndEnabled;
  if (c.hooks_ & kHookOnEnable) CallSwitchHook<&Component::OnEnable>(c);
}

void Runtime::SwitchOnGrowingStartQueue(Object& leaf, Component& c) {
  GrowStartQueue(c);
  FinishSwitchOn(leaf, c);
}

// Out of line, so that a switch without a callback keeps nothing aside. The callback may destroy
// the leaf; the hold keeps its memory readable for the checks after it. Only the component is kept
// aside across the call: the leaf and the runtime are read from it again, which the hold allows.
template <void (Component::*Hook)()>
void Runtime::CallSwitchHook(Component& c) {
  struct HeldThrough {
    explicit HeldThrough(Component& c) : c(c) { ++c.runtime_->garbageHolds_; }
    ~HeldThrough() { --c.runtime_->garbageHolds_; }
    Component& c;
  } hold(c);
  (c.*Hook)();
  if (NeedsTimedWorkStopped(c, *c.object_)) [[unlikely]]
    c.runtime_->StopTimedWork(c);
}

// Everything but a known plain leaf: a parent switches its whole subtree in the object's own walk;
// a leaf is looked at, and remembered as plain when it is.
[[gnu::noinline]] void Runtime::SwitchObject(Object& object, bool active) {
  if (!object.children_.empty()) {
    object.activeSelf_ = active;
    return object.ChangeActiveInTree();
  }
  if (object.components_.size() == 1 && object.scene_->live_ && object.IsAlive() && !object.dying_) {
    object.plainLeaf_ = object.components_.front().get();
    return active ? SwitchLeaf<true>(object) : SwitchLeaf<false>(object);
  }
  object.activeSelf_ = active;
  const bool now = active && (!object.parent_ || object.parent_->activeInHierarchy_);
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  object.scene_->runtime_->SyncLeaf(object);
}

void SwitchOn(Object& object) {
  if (!object.plainLeaf_) [[unlikely]]
    return Runtime::SwitchObject(object, true);
  Runtime::SwitchLeaf<true>(object);
}

void SwitchOff(Object& object) {
  if (!object.plainLeaf_) [[unlikely]]
    return Runtime::SwitchObject(object, false);
  Runtime::SwitchLeaf<false>(object);
}

[[gnu::noinline]] void Runtime::SyncLeaf(Object& leaf) {
  GarbageHold hold(*this);
  SyncComponentsOf(leaf);
}

void Runtime::Sync(Component& c) { SyncNow(c); }

void Runtime::Destroy(Object& object) {
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  destroyObjects_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (component.Has(Component::kDestroyQueued)) return;
  component.Set(Component::kDestroyQueued, true);
  if (component.object_) component.object_->ComponentsChanged();
  destroyComponents_.emplace_back(&component);
}

void Runtime::DestroyImmediate(Object& object) {
  Teardown(object);
  CollectGarbage();
}

void Runtime::Teardown(Object& object) { Teardown(std::vector<Object*>{&object}); }

// Disable everything first, then destroy, over the whole of the trees (a whole scene when it is
// unloaded); then detach the trees and hand their memory to the graveyard, which is emptied when no
// component list is being walked.
void Runtime::Teardown(std::vector<Object*> roots) {
  std::erase_if(roots, [](Object* r) { return !r->IsAlive(); });
  if (roots.empty()) return;
  std::vector<Object*> subtree;
  for (Object* r : roots) detail::VisitDepthFirst(*r, [&](Object& o) { subtree.push_back(&o); });
  // The calls below may add components to these objects; such components are never created
  // (Object::Attach) but still go with them, so the lists are read by place, to their end.
  for (Object* o : subtree) {
    o->dying_ = true;
    o->plainLeaf_ = nullptr;
  }
  for (Object* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.Set(Component::kDestroyQueued, true);
      o->ComponentsChanged();
      DisableForDestruction(c);
    }
  for (Object* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) FinishDestruction(*o->components_[i]);
    o->Expire();
  }
  // A child made under one of these objects by the calls above goes with its parent, through the
  // same calls; its teardown leaves its parent's list, so the look ends once the calls make none.
  for (;;) {
    std::vector<Object*> late;
    for (Object* o : subtree)
      for (Object* child : o->children_)
        if (!child->dying_) late.push_back(child);
    if (late.empty()) break;
    Teardown(std::move(late));
  }
  // Roots leave their scenes' lists in one pass per scene: every destroyed object still listed as
  // a root is one of these.
  std::vector<Scene*> rootScenes;
  for (Object* r : roots) {
    if (r->parent_) {
      auto& sib = r->parent_->children_;
      sib.erase(std::find(sib.begin(), sib.end(), r));
      r->parent_ = nullptr;
    } else if (std::find(rootScenes.begin(), rootScenes.end(), r->scene_) == rootScenes.end()) {
      rootScenes.push_back(r->scene_);
    }
  }
  for (Scene* s : rootScenes) s->RemoveDestroyedRoots();
  for (Object* o : subtree) graveyard_.push_back(o->scene_->Release(*o));
  liveHoles_ = true;
}

// The two halves of destroying a component: its disable, then (once everything that goes with it
// is disabled) the end of its sequences and delayed calls, its destroy call and its references.
void Runtime::DisableForDestruction(Component& c) {
  if (c.Has(Component::kActiveAndEnabled)) Disable(c);
}

[[gnu::noinline]] void Runtime::TellLiveSets(Component& c, bool enabled) {
  for (LiveSetBase* set : liveSets_) {
    if (enabled) set->Enabled(c);
    else set->Disabled(c);
  }
}

void Runtime::FinishDestruction(Component& c) {
  ForgetStart(c);
  c.StopAllSequences();
  c.CancelInvoke();
  if ((c.flags_ & (Component::kAwoken | Component::kDestroyed)) == Component::kAwoken) {
    c.flags_ |= Component::kDestroyed;
    --liveCount_;
    c.OnDestroy();
  }
  c.flags_ |= Component::kDestroyed;
  c.Expire();
}

void Runtime::DestroyQueued() {
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Object>> objects;
    objects.swap(destroyObjects_);
    for (auto& ref : objects)
      if (Object* o = ref.get()) Teardown(*o);

    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents_);
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      DisableForDestruction(*c);
      FinishDestruction(*c);
      auto& list = c->object_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) {
        graveyardComponents_.push_back(std::move(*it));
        list.erase(it);
        c->object_->plainLeaf_ = nullptr;
        c->object_->ComponentsChanged();
      }
      liveHoles_ = true;
    }
  }
  CollectGarbage();
}

// Waits while anything holds the garbage: a walk over raw pointers may still read it.
void Runtime::CollectGarbage() {
  if (garbageHolds_ != 0) return;
  if (liveHoles_) {
    auto gone = [](Component* c) { return c->Has(Component::kDestroyed); };
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) std::erase_if(*list, gone);
    std::erase_if(newLive_, gone);
    liveHoles_ = false;
  }
  graveyardComponents_.clear();
  graveyard_.clear();
  graveyardScenes_.clear();
}

void Runtime::MergeNewComponents() {
  if (newLive_.empty()) return;
  auto key = [](const Component* a, const Component* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->serial_ < b->serial_;
  };
  std::sort(newLive_.begin(), newLive_.end(), key);
  auto merge = [&](std::vector<Component*>& list, std::uint8_t hook) {
    const auto mid = static_cast<std::ptrdiff_t>(list.size());
    for (Component* c : newLive_)
      if (c->hooks_ & hook) list.push_back(c);
    if (static_cast<std::ptrdiff_t>(list.size()) != mid)
      std::inplace_merge(list.begin(), list.begin() + mid, list.end(), key);
  };
  merge(updaters_, kHookUpdate);
  merge(lateUpdaters_, kHookLateUpdate);
  merge(fixedUpdaters_, kHookFixedUpdate);
  newLive_.clear();
}

// The two lists trade places each round, so that queueing starts allocates nothing once the game
// runs; a Start that queues more (by enabling others) is served in the next round. An entry is
// read afresh each time: a Start may destroy a component further on, which empties its entry.
void Runtime::RunStarts() {
  while (!startQueue_.empty()) {
    startWork_.swap(startQueue_);
    ++startRound_;
    startRoundTag_ = std::uint64_t{startRound_} << 32;
    // Only a Start can queue or empty entries, so the list is read again only after one.
    for (std::size_t i = 0, n = startWork_.size(); i < n; ++i) {
      Component* c = startWork_[i];
      if (!c) continue;
      c->flags_ &= ~Component::kStartQueued;
      constexpr Component::Flags kLook = Component::kActiveAndEnabled | Component::kStarted | Component::kDestroyQueued;
      if ((c->flags_ & kLook) == Component::kActiveAndEnabled) {
        c->flags_ |= Component::kStarted;
        c->Start();
        n = startWork_.size();
      }
    }
    startWork_.clear();
  }
}

// A component that goes while it waits for its Start leaves an empty entry behind.
void Runtime::ForgetStart(Component& c) {
  if (!c.Has(Component::kStartQueued)) return;
  c.flags_ &= ~Component::kStartQueued;
  auto& list = (c.startEntry_ >> 32) == startRound_ ? startQueue_ : startWork_;
  list[static_cast<std::uint32_t>(c.startEntry_)] = nullptr;
}

// Only the classes that override a frame call are in its list, so a frame walks just the
// components that have work in it. A list changes only when new components are merged in, before
// a walk, and when garbage is collected, which waits for the hold: the walk reads its entries
// where they were when it began.
template <void (Component::*Hook)()>
void Runtime::RunHook(std::vector<Component*>& list) {
  MergeNewComponents();
  GarbageHold hold(*this);
  Component* const* const entries = list.data();
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    if (i + kReadAhead < n) __builtin_prefetch(entries[i + kReadAhead]);
    Component* c = entries[i];
    constexpr Component::Flags kRuns = Component::kActiveAndEnabled | Component::kStarted;
    if ((c->flags_ & kRuns) == kRuns) (c->*Hook)();
  }
}

void Runtime::RunFixedUpdates() { RunHook<&Component::FixedUpdate>(fixedUpdaters_); }
void Runtime::RunUpdates() { RunHook<&Component::Update>(updaters_); }
void Runtime::RunLateUpdates() { RunHook<&Component::LateUpdate>(lateUpdaters_); }

// Physics runs in fixed steps of 0.02 s against the accumulated frame time; a frame runs at most
// five steps and drops the whole steps it could not run, so that one slow frame never snowballs.
void Runtime::RunPhysicsSteps(float scaledDelta) {
  constexpr double kStep = Time::kFixedDeltaTime;
  time_.accumulator_ += scaledDelta;
  int steps = 0;
  while (time_.accumulator_ + 1e-9 >= kStep && steps < Time::kMaxStepsPerFrame) {
    time_.accumulator_ -= kStep;
    ++steps;
    time_.inPhysicsStep_ = true;
    time_.fixedTime_ += kStep;
    ++time_.stepCount_;
    RunFixedUpdates();
    for (FrameService* s : services_) s->PhysicsStep(Time::kFixedDeltaTime);
    sequences_.Resume(SequenceScheduler::Phase::PhysicsStep);
    time_.inPhysicsStep_ = false;
    RunStarts();
  }
  if (time_.accumulator_ >= kStep) time_.accumulator_ = std::fmod(time_.accumulator_, kStep);
}

void Runtime::Tick(float deltaTime) {
  deltaTime = std::max(0.f, deltaTime);
  time_.unscaledDeltaTime_ = deltaTime;
  time_.deltaTime_ = deltaTime * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  time_.unscaledTime_ += deltaTime;
  ++time_.frameCount_;

  for (FrameService* s : services_) s->ReadInput();
  for (FrameService* s : services_) s->BeginFrame();
  RunStarts();
  RunPhysicsSteps(time_.deltaTime_);
  RunStarts();
  RunUpdates();
  sequences_.RunDelayedCalls();
  sequences_.Resume(SequenceScheduler::Phase::Frame);
  for (FrameService* s : services_) s->BeginPresent();
  RunLateUpdates();
  for (FrameService* s : services_) s->Draw();
  for (FrameService* s : services_) s->EndPresent();
  sequences_.Resume(SequenceScheduler::Phase::EndOfFrame);
  DestroyQueued();
  for (FrameService* s : services_) s->EndFrame();
}

void Runtime::AddService(FrameService& service) {
  if (std::find(services_.begin(), services_.end(), &service) == services_.end()) services_.push_back(&service);
}

void Runtime::RemoveService(FrameService& service) { std::erase(services_, &service); }

void Runtime::AddMoveListener(MoveListener& listener) {
  if (std::find(moveListeners_.begin(), moveListeners_.end(), &listener) == moveListeners_.end())
    moveListeners_.push_back(&listener);
}

void Runtime::RemoveMoveListener(MoveListener& listener) { std::erase(moveListeners_, &listener); }

void Runtime::AddLiveSet(LiveSetBase& set) {
  if (std::find(liveSets_.begin(), liveSets_.end(), &set) != liveSets_.end()) return;
  liveSets_.push_back(&set);
  ++watchers_;
}

void Runtime::RemoveLiveSet(LiveSetBase& set) { watchers_ -= static_cast<std::uint32_t>(std::erase(liveSets_, &set)); }

void Runtime::ObjectMoved(Object& object) {
  for (MoveListener* l : moveListeners_) l->ObjectMoved(object);
}

namespace {
template <class F>
void ForEachCreated(Scene& a, Scene& b, F&& f) {
  std::vector<Ref<Component>> comps;
  for (Scene* s : {&a, &b})
    s->ForEachObject([&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (auto& c : o.components())
        if (c->awoken()) comps.emplace_back(c.get());
    });
  for (auto& c : comps)
    if (c) f(*c);
}
}  // namespace

void Runtime::SendFocus(bool hasFocus) {
  ForEachCreated(*persistent_, *active_, [&](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Runtime::SendPause(bool paused) {
  ForEachCreated(*persistent_, *active_, [&](Component& c) { c.OnApplicationPause(paused); });
}
void Runtime::SendQuit() {
  ForEachCreated(*persistent_, *active_, [&](Component& c) { c.OnApplicationQuit(); });
}

std::size_t Runtime::liveComponentCount() const { return liveCount_; }

}  // namespace engine
