#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {
  runtime.scenes_.push_back(this);
}

bool Scene::HoldsCreatedComponents() const {
  bool holds = false;
  ForEachObject([&](const Object& o) {
    for (const auto& c : o.components()) holds = holds || c->awoken();
  });
  return holds;
}

// A scene dropped without ever going live can still hold objects that came from a live scene, with
// components that were created there and that the runtime still lists. Those objects are destroyed
// as any other (disable, destroy call, references emptied) before their memory goes.
// A scene that outlives its runtime has been through this already (Runtime::~Runtime).
Scene::~Scene() {
  if (!runtime_) return;
  std::erase(runtime_->scenes_, this);
  if (live_ || roots_.empty() || !HoldsCreatedComponents()) return;
  runtime_->Teardown(roots_);
  runtime_->CollectGarbage();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object& o = *owned;
  o.serial_ = runtime_->nextSerial_++;
  o.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  AddRoot(o);
  o.activeInHierarchy_ = true;
  if (parent) o.SetParent(parent, false);
  return o;
}

Object* Scene::Find(std::string_view name, bool includeInactive) const {
  Object* found = nullptr;
  ForEachObject([&](Object& o) {
    if (!found && o.name() == name && (includeInactive || o.activeInHierarchy())) found = &o;
  });
  return found;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
  object->scene_ = this;
  object->plainLeaf_ = nullptr;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

// Each object knows its place in the list, so that releasing one costs the same in any scene: the
// last object takes the freed place.
std::unique_ptr<Object> Scene::Release(Object& object) {
  const std::size_t slot = object.sceneSlot_;
  std::unique_ptr<Object> owned = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return owned;
}

void Scene::AddRoot(Object& object) { roots_.push_back(&object); }

// Searched from the end: an object created under a parent is a root only for a moment, the last one.
void Scene::RemoveRoot(Object& object) {
  auto it = std::find(roots_.rbegin(), roots_.rend(), &object);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Scene::RemoveDestroyedRoots() {
  std::erase_if(roots_, [](const Object* r) { return !r->IsAlive(); });
}

}  // namespace engine
