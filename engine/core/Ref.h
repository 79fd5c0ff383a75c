#pragma once
// Weak references to scene objects and components that read as empty once their target is destroyed.

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Shared by a trackable thing and every reference to it; false from the moment it is destroyed.
struct LifeToken {
  bool alive = true;
  std::uint32_t holders = 0;  // the thing itself while it lives, and every LifeHandle
  LifeToken* nextFree = nullptr;

  // A fresh token, from blocks of them that freed tokens go back to (every scene object and
  // component has one, so they are made and freed by the thousand when a world loads).
  static LifeToken* Make();
};

// A holder of a life token (the token goes with its last holder). The count is a plain integer, not
// an atomic one: scene objects, components and assets live on the game's one thread, and
// references to them are copied all the time (pools, events, contacts).
class LifeHandle {
 public:
  LifeHandle() = default;
  explicit LifeHandle(LifeToken* token) : token_(token) { Hold(); }
  // A hold on a token known to exist (a live thing's own), without a check for none.
  explicit LifeHandle(LifeToken& token) : token_(&token) { ++token.holders; }
  LifeHandle(const LifeHandle& other) : token_(other.token_) { Hold(); }
  LifeHandle(LifeHandle&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
  LifeHandle& operator=(const LifeHandle& other) {
    if (token_ != other.token_) LifeHandle(other).Swap(*this);
    return *this;
  }
  LifeHandle& operator=(LifeHandle&& other) noexcept {
    LifeHandle(std::move(other)).Swap(*this);
    return *this;
  }
  LifeHandle& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  ~LifeHandle() { Drop(); }

  void reset() { Drop(); }
  // Lets go of a token that its live thing still holds, so this is never its last holder.
  void ReleaseHeldByItsThing() {
    --token_->holders;
    token_ = nullptr;
  }
  LifeToken* get() const { return token_; }
  LifeToken* operator->() const { return token_; }
  explicit operator bool() const { return token_ != nullptr; }

 private:
  void Hold() {
    if (token_) ++token_->holders;
  }
  void Drop() {
    LifeToken* token = std::exchange(token_, nullptr);
    if (token && --token->holders == 0) Free(token);
  }
  static void Free(LifeToken* token);
  void Swap(LifeHandle& other) noexcept { std::swap(token_, other.token_); }
  LifeToken* token_ = nullptr;
};

// Base of everything a Ref can point at: scene objects, components and data assets.
class Trackable {
 public:
  Trackable() : token_(LifeToken::Make()) {}
  Trackable(const Trackable&) : token_(LifeToken::Make()) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { token_->alive = false; }

  const LifeHandle& lifeToken() const { return token_; }
  bool IsAlive() const { return token_->alive; }

 protected:
  void MarkDead() { token_->alive = false; }

 private:
  LifeHandle token_;
};

// A non-owning reference that becomes empty when the target is destroyed, so holders never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), token_(TokenOf(target)) {}
  Ref(T& target) : ptr_(&target), token_(*static_cast<const Trackable&>(target).lifeToken().get()) {}
  template <class U>
  Ref(const Ref<U>& other) { Reset(other.get()); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target) token_ = static_cast<const Trackable*>(target)->lifeToken();
    else token_.reset();
  }

  T* get() const {
    if (!token_ || !token_->alive) return nullptr;
    if (!ptr_) __builtin_unreachable();  // a reference with a token always has a target
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // True when this reference was set to something at some point, alive or not.
  bool WasSet() const { return static_cast<bool>(token_); }

  // Where the target is or was, alive or not: for telling targets apart, never for reaching one.
  const void* address() const { return ptr_; }

  // For a reference that was set: its target when alive, which it then lets go of (it reads as
  // empty from then on); nullptr when the target has gone, and the reference stays as it was.
  T* TakeIfAlive() {
    if (!token_->alive) return nullptr;
    token_.ReleaseHeldByItsThing();
    if (!ptr_) __builtin_unreachable();  // as in get()
    return ptr_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static LifeHandle TokenOf(T* target) {
    return target ? static_cast<const Trackable*>(target)->lifeToken() : LifeHandle();
  }
  T* ptr_ = nullptr;
  LifeHandle token_;
};

}  // namespace engine
