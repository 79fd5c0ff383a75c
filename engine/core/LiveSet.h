#pragma once
// The live components of one class: enabled, created, on active objects of a runtime's loaded
// scenes. Components join when they are enabled and leave when they are disabled (or destroyed),
// so that code that keeps asking "which of these are live?" reads a list instead of walking the
// scenes. Those live when the set is made join in scene order (kept objects first), later ones in
// the order they are enabled. A set that outlives its runtime is left empty.

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// What the runtime tells every set; LiveSet<T> keeps the components that are T.
class LiveSetBase {
 public:
  virtual void Enabled(Component& component) = 0;
  virtual void Disabled(Component& component) = 0;
  // The runtime is going: it tells its sets nothing more.
  virtual void RuntimeGone() = 0;

 protected:
  ~LiveSetBase() = default;
};

template <class T>
class LiveSet final : private LiveSetBase {
 public:
  explicit LiveSet(Runtime& runtime) : runtime_(&runtime) {
    for (Scene* scene : {&runtime.persistentScene(), &runtime.activeScene()})
      scene->ForEachObject([&](Object& o) {
        for (const auto& c : o.components())
          if (c->isActiveAndEnabled()) Enabled(*c);
      });
    runtime_->AddLiveSet(*this);
  }
  ~LiveSet() {
    if (runtime_) runtime_->RemoveLiveSet(*this);
  }
  LiveSet(const LiveSet&) = delete;
  LiveSet& operator=(const LiveSet&) = delete;

  const std::vector<T*>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }

 private:
  void Enabled(Component& component) override {
    if (T* t = ComponentCast<T>(&component)) items_.push_back(t);
  }
  void Disabled(Component& component) override {
    if (T* t = ComponentCast<T>(&component)) {
      auto it = std::find(items_.begin(), items_.end(), t);
      if (it != items_.end()) items_.erase(it);
    }
  }

  void RuntimeGone() override {
    runtime_ = nullptr;
    items_.clear();
  }

  Runtime* runtime_;
  std::vector<T*> items_;
};

}  // namespace engine
