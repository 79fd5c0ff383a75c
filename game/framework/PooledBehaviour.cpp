#include "game/framework/PooledBehaviour.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/Pool.h"

namespace game {

PooledBehaviour::PoolReturn::PoolReturn(Pool& pool) : pool_(&pool) {}

// A typed hand-back rather than a stored function: a copy goes back on every switch-off, and this
// way that costs a check and the queueing itself.
void PooledBehaviour::PoolReturn::operator()(PooledBehaviour& copy) const {
  if (Pool* pool = pool_.get()) pool->AddObjectToAvailable(copy);
}

void PooledBehaviour::PreLoad() { Pool::GetPool(*this); }

void PooledBehaviour::PreLoad(int Count) { Pool::GetPool(*this, Count); }

// This also runs when an ancestor is switched off. The copy then switches its own flag off too, so
// that it stays off when the ancestor comes back on: by then it may already be out again elsewhere,
// and it must not come back on under the old ancestor as a second life of the same copy.
// A copy switched off twice without being taken in between is queued twice; callers take a copy
// before using it and switch it off once.
// An unset hand-back does nothing, so it is called without asking first.
void PooledBehaviour::OnDisable() {
  if (object().activeSelf()) [[unlikely]]
    return SwitchOffAndReturn();
  OnDestroyEvent(*this);
}

[[gnu::noinline]] void PooledBehaviour::SwitchOffAndReturn() {
  object().SetActive(false);
  OnDestroyEvent(*this);
}

// A pool's template never changes, so the pool found last is this template's own as long as it
// exists (a copy of a template has a pool of its own to find); telling templates apart needs only
// the template's address.
PooledBehaviour* PooledBehaviour::TakeCopy() {
  Pool* pool = pool_.get();
  if (!pool || pool->template_.address() != this) [[unlikely]]
    return TakeFromFoundPool();
  return pool->Get<PooledBehaviour>();
}

// Out of line: the pool is found again only after a scene change.
[[gnu::noinline]] PooledBehaviour* PooledBehaviour::TakeFromFoundPool() {
  Pool& pool = Pool::GetPool(*this);
  pool_ = &pool;
  return pool.Get<PooledBehaviour>();
}

void PooledBehaviour::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PooledBehaviour>("PooledBehaviour").Field("initialPoolSize", &PooledBehaviour::initialPoolSize, engine::Range(1, 1000));
}

}  // namespace game
