#include "game/framework/Pool.h"

#include <algorithm>
#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/framework/PooledBehaviour.h"

namespace game {

namespace {

// The component of a copy that matches original on its template: copies keep the order of the
// template's components, so the index finds it even when the object carries several pooled parts.
PooledBehaviour* Counterpart(const PooledBehaviour& original, const engine::Object& copy) {
  const auto& from = original.object().components();
  const auto& to = copy.components();
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i].get() == &original) return dynamic_cast<PooledBehaviour*>(to[i].get());
  return nullptr;
}

}  // namespace

Pool& Pool::GetPool(PooledBehaviour& original) { return GetPool(original, original.InitialPoolSize()); }

// Keys are template addresses. An entry counts only while its pool still exists and still copies
// that very template, so neither a pool that went with its scene nor a new template that happens to
// live where a destroyed one lived is handed a stale pool.
Pool& Pool::GetPool(PooledBehaviour& original, int WarmupCount) {
  if (auto it = pools.find(&original); it != pools.end()) {
    if (Pool* pool = it->second.get(); pool && pool->template_.get() == &original) return *pool;
    pools.erase(it);
  }
  // Creating a pool is rare (once per template and scene), so the other stale entries go here too.
  std::erase_if(pools, [](const auto& entry) { return !entry.second; });

  engine::Object& holder = original.runtime().CreateObject("Pool-" + original.name());
  Pool& pool = holder.AddComponent<Pool>();
  pool.template_ = &original;
  // Listed before the first copies exist, so that a copy that asks for its own template's pool
  // while it is being made finds this one instead of starting a second.
  pools[&original] = &pool;
  pool.GrowPool(WarmupCount);
  return pool;
}

// Each copy starts at the scene root, switched on as its template is, and its creation calls have
// run by the time it is named. Switching it off is what first makes it available (see
// PooledBehaviour::OnDisable); a particle copy has made itself available in ObjectInitiated. Copies
// are numbered from 0 within each growth.
void Pool::GrowPool(int Count) {
  PooledBehaviour* original = template_.get();
  if (!original) return;
  for (int i = 0; i < Count; ++i) {
    engine::Object& made = engine::InstantiateInto(object().scene(), original->object());
    made.SetName(made.name() + " " + std::to_string(i));
    PooledBehaviour* copy = Counterpart(*original, made);
    if (!copy) continue;
    copy->OnDestroyEvent = PooledBehaviour::PoolReturn(*this);
    copy->ObjectInitiated();
    made.SetActive(false);
  }
}

// Out of line: copies are destroyed by their users only now and then.
[[gnu::noinline]] PooledBehaviour* Pool::TakeAfterGone() {
  if (PooledBehaviour* copy = TakeFront()) return copy;
  return GrowAndTake();
}

// Out of line: a pool runs dry only while it is young or the game needs more copies than before.
[[gnu::noinline]] PooledBehaviour* Pool::GrowAndTake() {
  if (const PooledBehaviour* original = template_.get()) GrowPool(original->InitialPoolSize());
  return TakeFront();
}

// Out of line: most copies come back under the pool object, where the last tidying left them, and
// the list of available copies soon has room for all of them.
[[gnu::noinline]] void Pool::AddAway(PooledBehaviour& copy) {
  if (copy.object().parent() != &object()) disabledObjects.emplace_back(&copy);
  objects.emplace_back(copy);
}

// Copies that were taken again since they were returned are on and belong to their new user; they
// are left where they are. Local values are kept, so a copy's pose is what it was when it was used.
void Pool::Tidy() {
  if (disabledObjects.empty()) return;
  for (const auto& ref : disabledObjects) {
    PooledBehaviour* copy = ref.get();
    if (copy && !copy->object().activeSelf()) copy->object().SetParent(&object(), false);
  }
  disabledObjects.clear();
}

// Tidying waits for the late update: by then the frame updates, sequences and delayed calls (where
// particle copies finish) have returned what they return this frame, so one pass catches them
// all, and no other component sees the hierarchy change in the middle of its own update.
void Pool::LateUpdate() { Tidy(); }

void Pool::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Pool>("Pool").Field("template", &Pool::template_);
}

}  // namespace game
