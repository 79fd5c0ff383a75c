#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a place in the hierarchy, a transform and
// components. Objects are created and destroyed through their scene or the runtime.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Runtime;

class Object : public Trackable {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Runtime& runtime() const;

  // The object's own flag, and whether it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* Child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Reparents; with keepWorld the world pose stays, otherwise the local values do. nullptr: the root.
  void SetParent(Object* parent, bool keepWorld = true);
  // Index among the parent's children (or the scene's roots).
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // A direct or deeper child by name ("a/b" walks a path).
  Object* FindChild(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;

  // Marks the object (a root) to survive scene loads.
  void KeepAcrossLoads();
  bool destroyQueued() const { return destroyQueued_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->DeclareHooks(HooksOf<T>());
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // Attaches a component built elsewhere (a copy, a loaded component).
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyQueued_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyQueued_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first; includeInactive also visits inactive ones.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Runtime;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Object* c : children_) c->CollectInChildren<T>(out, includeInactive);
  }
  void UpdateHierarchyFlags(std::vector<Object*>& changed);
  void Expire() { MarkDead(); }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the object is placed in a live scene
  bool destroyQueued_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
  std::uint64_t serial_ = 0;
};

}  // namespace engine
