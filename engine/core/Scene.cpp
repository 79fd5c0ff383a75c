#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object& o = *owned;
  o.serial_ = runtime_->nextSerial_++;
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
  objects_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::Release(Object& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<Object> owned = std::move(*it);
  *it = std::move(objects_.back());
  objects_.pop_back();
  return owned;
}

void Scene::AddRoot(Object& object) { roots_.push_back(&object); }

void Scene::RemoveRoot(Object& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it != roots_.end()) roots_.erase(it);
}

}  // namespace engine
