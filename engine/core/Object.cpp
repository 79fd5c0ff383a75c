#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() {
  MarkDead();
  for (auto& c : components_) {
    // Objects with created components go through their teardown first (also in a scene dropped
    // without going live), so this only guards the start queue: nothing freed may stay in it.
    if (c->Has(Component::kStartQueued)) scene_->runtime().ForgetStart(*c);
    c->Set(Component::kDestroyed, true);
  }
}

Runtime& Object::runtime() const { return scene_->runtime(); }

void Object::UpdateHierarchyFlags(std::vector<Object*>& changed) {
  const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (Object* c : children_) c->UpdateHierarchyFlags(changed);
}

// Every flag of the subtree is set before any enable or disable runs, so that callbacks see a
// consistent hierarchy; the callbacks then run parents first over a snapshot of what changed.
// Out of line, so that switching a leaf sets up none of this.
[[gnu::noinline]] void Object::ChangeActiveInTree() {
  Runtime::ScratchObjects changed(runtime());
  UpdateHierarchyFlags(*changed.list);
  if (!changed.list->empty()) runtime().OnHierarchyChanged(*changed.list);
}

void Object::Reparent(Object* parent, bool keepWorld) {
  if (parent && (parent == this || parent->IsChildOf(*this)))
    throw std::logic_error("cannot make " + name_ + " a child of its own descendant " + parent->name_);
  const Vec3 worldPos = transform_.position();
  const Quat worldRot = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else {
    scene_->RemoveRoot(*this);
  }
  // An object moved under a parent of another scene belongs to that scene from now on. When one
  // of the two scenes is live and the other is not, the whole subtree starts or stops running, so
  // every object of it is brought in line below, whether or not its active flag changes.
  Scene& target = parent ? parent->scene() : *scene_;
  std::vector<Object*> subtree;
  bool livenessChanged = false;
  if (&target != scene_) {
    livenessChanged = target.live() != scene_->live();
    detail::VisitDepthFirst(*this, [&](Object& o) { subtree.push_back(&o); });
    for (Object* o : subtree) {
      auto owned = o->scene_->Release(*o);
      target.Adopt(std::move(owned));
    }
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->plainLeaf_ = nullptr;
  } else
    scene_->AddRoot(*this);

  transform_.worldDirty_ = false;
  transform_.Invalidate();
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1.f);
    transform_.SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale));
  }

  Runtime::ScratchObjects changed(runtime());
  UpdateHierarchyFlags(*changed.list);
  if (livenessChanged) [[unlikely]]
    runtime().OnHierarchyChanged(subtree);
  else if (!changed.list->empty())
    runtime().OnHierarchyChanged(*changed.list);
}

std::size_t Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

Object* Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Object* c : children_) {
    if (c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Object* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Object::KeepAcrossLoads() {
  if (parent_) {
    // Only roots can be kept; keep the whole tree it belongs to, as engines usually do.
    Object* root = parent_;
    while (root->parent_) root = root->parent_;
    root->KeepAcrossLoads();
    return;
  }
  Runtime& rt = runtime();
  Scene& kept = rt.persistentScene();
  if (scene_ == &kept) return;
  scene_->RemoveRoot(*this);
  std::vector<Object*> subtree;
  detail::VisitDepthFirst(*this, [&](Object& o) { subtree.push_back(&o); });
  for (Object* o : subtree) kept.Adopt(o->scene_->Release(*o));
  kept.AddRoot(*this);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.runtime_ = &runtime();
  if (!c.type_) c.type_ = &ComponentType::Of(c);
  components_.push_back(std::move(component));
  plainLeaf_ = nullptr;
  ComponentsChanged();
  if (dying_) [[unlikely]] {
    c.flags_ |= Component::kDestroyQueued;
    return c;
  }
  runtime().OnAttached(c);
  return c;
}

}  // namespace engine
