#pragma once
// Weak references to scene objects and components that read as empty once their target is destroyed.

#include <memory>

namespace engine {

// Shared by a trackable thing and every reference to it; false from the moment it is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at: scene objects, components and data assets.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) : token_(std::make_shared<LifeToken>()) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool IsAlive() const { return token_->alive; }

 protected:
  void MarkDead() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A non-owning reference that becomes empty when the target is destroyed, so holders never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
  Ref(const Ref<U>& other) { Reset(other.get()); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Trackable*>(target)->lifeToken() : nullptr;
  }

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // True when this reference was set to something at some point, alive or not.
  bool WasSet() const { return token_ != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
