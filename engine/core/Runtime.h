#pragma once
// The runtime: owns time, random numbers, the scenes, the lifecycle bookkeeping and the frame.
//
// A frame, in order: input → scene activation → starts → physics steps (each: physics updates,
// simulation and contacts, physics-step sequences) → starts → frame update → delayed calls → frame
// sequences → presentation begins → late update → drawing → presentation ends → end-of-frame
// sequences → deferred destruction → end-of-frame services (the preference store commits here).

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class LiveSetBase;
class Object;
class Scene;

// Platform layers that take part in the frame implement the phases they need.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void ReadInput() {}
  // After input: a scene manager activates a loaded scene here.
  virtual void BeginFrame() {}
  // After the physics updates of one step: simulate and report contacts.
  virtual void PhysicsStep(float dt) {}
  // Before the late update: what is drawn may be posed the way this frame should show it (between
  // two physics steps); EndPresent, after drawing, gives the simulation its own values back.
  virtual void BeginPresent() {}
  virtual void Draw() {}
  virtual void EndPresent() {}
  // After deferred destruction, last in the frame.
  virtual void EndFrame() {}
};

// Hears of the objects whose transforms report moves (Transform::ReportMoves), as they move.
class MoveListener {
 public:
  virtual void ObjectMoved(Object& object) = 0;

 protected:
  ~MoveListener() = default;
};

struct RuntimeConfig {
  std::uint64_t seed = 1;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of the running game (the most recently constructed one still alive).
  static Runtime* Current();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  SequenceScheduler& sequences() { return sequences_; }

  // The scene that objects are created in, and the scene of objects kept across loads.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Creates an object in the active scene (under parent when given).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // The first active object of that name in the active scene, then in the kept objects.
  Object* FindObject(std::string_view name) const;

  // Builds a scene without running lifecycle calls; ActivateScene then makes it the active scene.
  std::unique_ptr<Scene> NewScene(std::string name, int buildIndex);
  // Unloads the active scene (disable, destroy) and runs the creation calls of the new one.
  void ActivateScene(std::unique_ptr<Scene> scene);

  // Deferred destruction at the end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys at once; only for teardown and tools.
  void DestroyImmediate(Object& object);

  // Runs one frame of deltaTime seconds.
  void Tick(float deltaTime);

  void AddService(FrameService& service);
  void RemoveService(FrameService& service);
  void AddMoveListener(MoveListener& listener);
  void RemoveMoveListener(MoveListener& listener);
  // Live sets (LiveSet.h) hear of every component that is enabled or disabled.
  void AddLiveSet(LiveSetBase& set);
  void RemoveLiveSet(LiveSetBase& set);

  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Application notices from the window or the headless loop.
  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  void SendQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // While a batch is open, creation and enable calls wait; closing it runs them in execution order.
  class Batch {
   public:
    explicit Batch(Runtime& r) : runtime_(r) { runtime_.OpenBatch(); }
    ~Batch() { runtime_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Runtime& runtime_;
  };

  std::size_t liveComponentCount() const;

 private:
  friend class Object;
  friend class Component;
  friend class Scene;
  friend class Transform;
  friend void SwitchOn(Object& object);
  friend void SwitchOff(Object& object);

  void RunStarts();
  void RunPhysicsSteps(float scaledDelta);
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();
  template <void (Component::*Hook)()>
  void RunHook(std::vector<Component*>& list);
  void DestroyQueued();
  void MergeNewComponents();

  // A list of objects for one call, handed back when the call ends, so that switching objects on
  // and off allocates nothing once the game runs; a call made from inside another gets its own.
  class ScratchObjects {
   public:
    explicit ScratchObjects(Runtime& r) : runtime_(r) {
      if (r.scratchDepth_ == r.scratchLists_.size()) r.scratchLists_.emplace_back();
      list = &r.scratchLists_[r.scratchDepth_++];
    }
    ~ScratchObjects() {
      list->clear();
      --runtime_.scratchDepth_;
    }
    ScratchObjects(const ScratchObjects&) = delete;
    ScratchObjects& operator=(const ScratchObjects&) = delete;
    std::vector<Object*>* list;

   private:
    Runtime& runtime_;
  };
  // While held, destroyed objects and components keep their memory (they read as dead), so that a
  // walk over raw pointers can skip them instead of reading freed memory.
  class GarbageHold {
   public:
    explicit GarbageHold(Runtime& r) : runtime_(r) { ++runtime_.garbageHolds_; }
    ~GarbageHold() { --runtime_.garbageHolds_; }
    GarbageHold(const GarbageHold&) = delete;
    GarbageHold& operator=(const GarbageHold&) = delete;

   private:
    Runtime& runtime_;
  };

  void ObjectMoved(Object& object);
  void OnAttached(Component& c);
  void OnHierarchyChanged(std::span<Object* const> changed);
  void OpenBatch() {
    ++batchDepth_;
    ++watchers_;
  }
  // Sets an object's own flag and brings it, its subtree and their components in line.
  static void SwitchObject(Object& object, bool active);
  // The same for a leaf known to be plain (Object::plainLeaf_), switched on or off.
  template <bool kOn>
  static inline void SwitchLeaf(Object& leaf);
  static inline void FinishSwitchOn(Object& leaf, Component& c);
  [[gnu::noinline]] void SwitchOnGrowingStartQueue(Object& leaf, Component& c);
  template <void (Component::*Hook)()>
  [[gnu::noinline]] static void CallSwitchHook(Component& c);
  [[gnu::noinline]] static void StopTimedWorkThenDisable(Component& c);
  void SyncLeaf(Object& leaf);
  void Sync(Component& c);
  // The parts of Sync, defined and used in Runtime.cpp only.
  inline void SyncComponentsOf(Object& object);
  inline void SyncNow(Component& c);
  void SyncNotLive(Component& c);
  inline void SyncLive(Component& c, const Object& o);
  inline void QueueStart(Component& c);
  inline void QueueStartInRoom(Component& c);
  static inline bool NeedsTimedWorkStopped(const Component& c, const Object& o);
  void GrowStartQueue(Component& c);
  inline void Enable(Component& c);
  inline void Disable(Component& c);
  void Awaken(Component& c);
  void StopTimedWork(Component& c);
  void EndBatch();
  void Teardown(Object& object);
  void Teardown(std::vector<Object*> roots);
  void CollectGarbage();  // only while nothing holds the garbage
  void DisableForDestruction(Component& c);
  void TellLiveSets(Component& c, bool enabled);
  void FinishDestruction(Component& c);
  void ForgetStart(Component& c);

  Time time_;
  Random random_;
  SequenceScheduler sequences_{time_};
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  // Every scene of this runtime that exists, its own two and those it made for others to hold.
  std::vector<Scene*> scenes_;
  std::vector<FrameService*> services_;
  std::vector<MoveListener*> moveListeners_;
  std::vector<LiveSetBase*> liveSets_;

  // Created components that override each frame call, by (order, serial).
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::size_t liveCount_ = 0;
  std::vector<Component*> newLive_;    // created since the last merge
  // Components waiting for their Start, and the round that RunStarts is going through. A component
  // knows its entry (round and place), and destroying it empties the entry, so plain pointers do.
  std::vector<Component*> startQueue_;
  std::vector<Component*> startWork_;
  std::uint32_t startRound_ = 0;
  std::uint64_t startRoundTag_ = 0;  // startRound_ in the high half, as a start entry holds it
  std::vector<Ref<Component>> batch_;
  std::vector<Ref<Object>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::uint64_t nextSerial_ = 1;
  int batchDepth_ = 0;
  // Open batches and listening live sets: while nonzero, a leaf's switch takes the walk.
  std::uint32_t watchers_ = 0;
  bool liveHoles_ = false;
  int garbageHolds_ = 0;
  std::deque<std::vector<Object*>> scratchLists_;  // one per depth of nested calls; a deque keeps them in place
  std::size_t scratchDepth_ = 0;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  std::vector<std::unique_ptr<Scene>> graveyardScenes_;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
