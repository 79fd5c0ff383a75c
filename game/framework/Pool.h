#pragma once
// One pool per template: makes copies of the template, hands them out, and takes them back when
// they are switched off. The pool lives on a scene object of its own ("Pool-" + template name).

#include <unordered_map>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/RingQueue.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

class Pool : public engine::Component {
 public:
  // Every template's pool; entries whose pool has gone (with its scene) are replaced on next use.
  static inline std::unordered_map<const PooledBehaviour*, engine::Ref<Pool>> pools;

  // The copies that are available, oldest first.
  engine::RingQueue<engine::Ref<PooledBehaviour>> objects;
  // Copies returned away from the pool object since the pool last tidied.
  std::vector<engine::Ref<PooledBehaviour>> disabledObjects;
  // The template this pool copies ("template" in content; the word is taken in C++).
  engine::Ref<PooledBehaviour> template_;

  // The pool of a template; created on first use in the active scene, with initialPoolSize copies.
  static Pool& GetPool(PooledBehaviour& original);
  // The same, but a newly created pool starts with WarmupCount copies. [Limits: >= 0]
  static Pool& GetPool(PooledBehaviour& original, int WarmupCount);

  // Takes the oldest available copy, first growing by initialPoolSize if none is available; as T
  // (nullptr when it is not a T, or when no copy could be made).
  template <class T>
  T* Get() {
    return engine::ComponentCast<T>(Take());
  }

  // Makes Count more copies of the template, each made available by being switched off.
  void GrowPool(int Count);
  // Queues a returned copy as available; every copy's OnDestroyEvent calls this.
  void AddObjectToAvailable(PooledBehaviour& copy);
  // Moves the copies returned since the last tidying that are still off under the pool object.
  void Tidy();

 protected:
  void LateUpdate() override;

 private:
  PooledBehaviour* Take();
  // The oldest available copy that still exists, taken off the list; nullptr when none is left.
  PooledBehaviour* TakeFront();
  // Take, once the oldest available copy is known to have gone or none is left.
  PooledBehaviour* TakeAfterGone();
  PooledBehaviour* GrowAndTake();
  // AddObjectToAvailable, for a copy away from the pool object or when the list must grow.
  void AddAway(PooledBehaviour& copy);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

// Taking and returning are inline: a fight takes and returns copies by the hundred every frame.

// A copy already under the pool object (one its user never moved) has nothing to tidy. Anything
// else is out of line, so that a return calls nothing.
inline void Pool::AddObjectToAvailable(PooledBehaviour& copy) {
  if (copy.object().parent() != &object() || objects.full()) [[unlikely]]
    return AddAway(copy);
  objects.emplace_back(copy);
}

// Copies are held by weak references: a copy destroyed by its user (or by its own scene going
// away) is dropped here instead of being handed out.
inline PooledBehaviour* Pool::TakeFront() {
  while (!objects.empty()) {
    PooledBehaviour* copy = objects.front().get();
    objects.pop_front();
    if (copy) return copy;
  }
  return nullptr;
}

// The oldest copy is taken here when it still exists; a live copy holds its own life token, so
// letting go of the list's hold on it frees nothing.
inline PooledBehaviour* Pool::Take() {
  if (!objects.empty()) [[likely]]
    if (PooledBehaviour* copy = objects.front().TakeIfAlive()) [[likely]] {
      objects.pop_front();
      return copy;
    }
  return TakeAfterGone();
}

}  // namespace game
