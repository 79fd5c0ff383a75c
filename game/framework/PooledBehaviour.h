#pragma once
// Base of every pooled object. Called on a template, Get hands out a copy from the template's pool;
// a copy goes back to its pool by being switched off.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/IPooledObject.h"

namespace game {

class Pool;

class PooledBehaviour : public engine::Component, public IPooledObject {
 public:
  // Hands a copy back to the pool that made it; called like a function, and false until set.
  class PoolReturn {
   public:
    PoolReturn() = default;
    explicit PoolReturn(Pool& pool);
    explicit operator bool() const { return pool_.WasSet(); }
    // Queues copy as available, unless its pool has gone.
    void operator()(PooledBehaviour& copy) const;

   private:
    engine::Ref<Pool> pool_;
  };

  // Set by the pool on each copy: hands the copy back to it. Read on every return, so it comes
  // first, in the memory line of the component's own bookkeeping.
  PoolReturn OnDestroyEvent;
  // Copies a pool makes at a time for this template. [Limits: >= 0]
  int initialPoolSize = 1;

  int InitialPoolSize() const { return initialPoolSize; }

  // Runs once on each new copy, after the pool has set OnDestroyEvent and before it switches the copy off.
  virtual void ObjectInitiated() {}
  // Creates this template's pool ahead of use, with initialPoolSize copies.
  void PreLoad() override;
  // Creates this template's pool ahead of use, with Count copies (an existing pool is left as it is).
  virtual void PreLoad(int Count);

  // Called on a template: a copy from its pool as T (nullptr when it is not a T), switched on if enable.
  template <class T>
  T* Get(bool enable = true);
  // Called on a template: a switched-on copy under parent with its local values kept, or with
  // resetTransform at local (0, 0, 0) without rotation.
  template <class T>
  T* Get(engine::Object* parent, bool resetTransform = false);
  // Called on a template: a copy under parent (nullptr: the scene root) at relativePosition (world
  // units) and relativeRotation, local to parent.
  template <class T>
  T* Get(engine::Object* parent, engine::Vec3 relativePosition, engine::Quat relativeRotation, bool enable = true);

 protected:
  // Switching off: the copy switches itself off, then goes back to its pool. Plain: going back
  // destroys nothing and starts nothing, so a copy's own switch makes it without a hold.
  void OnDisable() override;
  using PlainDisable = PooledBehaviour;
  template <class T>
  friend constexpr std::uint8_t engine::HooksOf();

 private:
  PooledBehaviour* TakeCopy();
  PooledBehaviour* TakeFromFoundPool();
  // OnDisable for a copy whose own flag is still on (an ancestor was switched off).
  void SwitchOffAndReturn();
  // This template's pool as last found (GetPool is the one that writes Pool::pools, and it only
  // replaces an entry whose pool has gone or copies another template).
  engine::Ref<Pool> pool_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

template <class T>
T* PooledBehaviour::Get(bool enable) {
  T* copy = engine::ComponentCast<T>(TakeCopy());
  if (copy && enable) copy->object().SetActive(true);
  return copy;
}

template <class T>
T* PooledBehaviour::Get(engine::Object* parent, bool resetTransform) {
  T* copy = Get<T>(true);
  if (!copy) return nullptr;
  copy->object().SetParent(parent, false);
  if (resetTransform) {
    copy->transform().SetLocalPosition(engine::Vec3(0.f));
    copy->transform().SetLocalRotation(engine::kIdentity);
  }
  return copy;
}

template <class T>
T* PooledBehaviour::Get(engine::Object* parent, engine::Vec3 relativePosition, engine::Quat relativeRotation,
                        bool enable) {
  T* copy = Get<T>(enable);
  if (!copy) return nullptr;
  copy->object().SetParent(parent, false);
  copy->transform().SetLocalPosition(relativePosition);
  copy->transform().SetLocalRotation(relativeRotation);
  return copy;
}

}  // namespace game
