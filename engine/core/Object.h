#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a place in the hierarchy, a transform and
// components. Objects are created and destroyed through their scene or the runtime.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Runtime;
class Object;

// Set an object's own active flag on or off (Runtime.cpp): a leaf's switch runs there without
// another hop. A caller names the state, so each switch is its own entry.
void SwitchOn(Object& object);
void SwitchOff(Object& object);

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
  void SetActive(bool active) {
    if (active == activeSelf_) return;
    active ? SwitchOn(*this) : SwitchOff(*this);
  }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* Child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Reparents; with keepWorld the world pose stays, otherwise the local values do. nullptr: the root.
  void SetParent(Object* parent, bool keepWorld = true) {
    if (parent != parent_) Reparent(parent, keepWorld);
  }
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
    c->type_ = &ComponentType::For<T>();
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // Attaches a component built elsewhere (a copy, a loaded component).
  Component& Attach(std::unique_ptr<Component> component);

  // The first component that is a T (of its class, a subclass, or a class with T among its bases)
  // and not queued for destruction; nullptr when there is none. Answers are remembered until the
  // components change, so asking again is about as cheap as reading a member.
  template <class T>
  T* GetComponent() const {
    constexpr TypeKey key = TypeKeyOf<T>();
    Lookup& slot = lookups_[LookupSlot(key)];
    if (slot.key != key) [[unlikely]]
      return Remember<T>(slot);
    return static_cast<T*>(slot.found);
  }
  // Every such component, in order, into out (cleared first); no allocation once out has room.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    AppendComponents(out);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  // Calls visit(T&) on each such component, in order, without gathering them first.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->Has(Component::kDestroyQueued))
        if (T* t = c->type_->template Cast<T>(c)) visit(*t);
    }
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
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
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
  friend void SwitchOn(Object& object);
  friend void SwitchOff(Object& object);

  template <class T>
  T* FindComponent() const {
    for (const auto& c : components_)
      if (!c->Has(Component::kDestroyQueued))
        if (T* t = c->type_->template Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (!c->Has(Component::kDestroyQueued))
        if (T* t = c->type_->template Cast<T>(c.get())) out.push_back(t);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendComponents(out);
    for (Object* c : children_) c->CollectInChildren<T>(out, includeInactive);
  }
  // A remembered answer of GetComponent: the type asked for and the component found (as that type).
  struct Lookup {
    TypeKey key = nullptr;
    void* found = nullptr;
  };
  // The search behind a lookup not remembered, out of line: what a caller inlines is only the
  // remembered answer, which keeps its loop free of the search's registers.
  template <class T>
  [[gnu::noinline]] T* Remember(Lookup& slot) const {
    slot = {TypeKeyOf<T>(), FindComponent<T>()};
    return static_cast<T*>(slot.found);
  }
  static constexpr std::size_t kLookups = 4;  // LookupSlot keeps the top two bits of a hash
  static std::size_t LookupSlot(TypeKey key) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 62);
  }
  // Forgets the remembered answers; called whenever a component comes, goes or is queued to go.
  void ComponentsChanged() const { lookups_ = {}; }
  void ChangeActiveInTree();
  void Reparent(Object* parent, bool keepWorld);
  void UpdateHierarchyFlags(std::vector<Object*>& changed);
  void Expire() {
    plainLeaf_ = nullptr;
    MarkDead();
  }

  // The fields that moving and posing an object reads come first, beside its transform: a crowd's
  // parts are written every frame, and each then costs the fewest memory lines.
  Scene* scene_;
  Object* parent_ = nullptr;
  // Its one component, while the object is known to be a leaf with one component, alive in a live
  // scene, so that its switch takes the short path (Runtime::SwitchLeaf) without reaching for the
  // list; cleared wherever any of that may change, and found again there.
  Component* plainLeaf_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the object is placed in a live scene
  bool destroyQueued_ = false;
  // Set when its destruction begins (Runtime::Teardown): a component attached from then on is
  // never created and goes with the object.
  bool dying_ = false;
  int layer_ = 0;
  Transform transform_{*this};
  std::vector<Object*> children_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::array<Lookup, kLookups> lookups_{};
  std::uint64_t serial_ = 0;
  std::size_t sceneSlot_ = 0;  // its place in its scene's list of objects
};

}  // namespace engine
