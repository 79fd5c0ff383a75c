#pragma once
// A scene: the objects of one loaded world (or the objects kept across loads). Owns its objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return *runtime_; }
  // A live scene runs lifecycle calls as objects and components arrive; a scene being built does not.
  bool live() const { return live_; }
  // A scene that holds templates: its objects are originals to copy, never run.
  bool holdsTemplates() const { return holdsTemplates_; }
  void SetHoldsTemplates(bool holds) { holdsTemplates_ = holds; }

  // Creates an object at the root (or under parent, keeping local values at zero).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  const std::vector<Object*>& rootObjects() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  // The first object of that name, depth first over the roots; includeInactive also finds inactive ones.
  Object* Find(std::string_view name, bool includeInactive = false) const;
  // Visits every object depth first, parents before children.
  template <class F>
  void ForEachObject(F&& visit) const;

 private:
  friend class Object;
  friend class Runtime;

  void Adopt(std::unique_ptr<Object> object);
  std::unique_ptr<Object> Release(Object& object);
  void AddRoot(Object& object);
  void RemoveRoot(Object& object);
  // Drops every root that has been destroyed, in one pass over the roots.
  void RemoveDestroyedRoots();
  // Whether any of its objects has a component that has been created (only objects that came
  // from a live scene can, while the scene is not live).
  bool HoldsCreatedComponents() const;

  Runtime* runtime_;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  bool holdsTemplates_ = false;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
namespace detail {
// Each object's children are taken as they are right after its visit, so a visit may change the
// hierarchy; one stack serves the whole walk instead of a copy of every child list.
template <class F>
void VisitFromStack(std::vector<Object*>& stack, F&& visit) {
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    visit(*o);
    const std::vector<Object*>& children = o->children();
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

template <class F>
void VisitDepthFirst(Object& o, F&& visit) {
  std::vector<Object*> stack{&o};
  VisitFromStack(stack, visit);
}

}  // namespace detail

template <class F>
void Scene::ForEachObject(F&& visit) const {
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  detail::VisitFromStack(stack, visit);
}
}  // namespace engine
