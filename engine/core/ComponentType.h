#pragma once
// What a component lookup needs to know about classes, without the class registry: a key per C++
// type, and one record per class that components are made of (its game name and the casts from it
// that lookups have asked for).

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// The identity of a C++ type: the address of a variable that each type has one of.
using TypeKey = const void*;

namespace type_detail {
template <class T>
inline constexpr char kTag = 0;
}  // namespace type_detail

template <class T>
constexpr TypeKey TypeKeyOf() {
  return &type_detail::kTag<std::remove_cv_t<T>>;
}

// The class of a component as lookups see it: one record per most-derived class, made on first use
// and kept for the whole process.
class ComponentType {
 public:
  // The record of a component's own class (defined in Component.h).
  static const ComponentType& Of(const Component& component);
  template <class T>
  static const ComponentType& For() {
    static const ComponentType& type = Find(typeid(T), TypeKeyOf<T>());
    return type;
  }

  TypeKey key() const { return key_; }
  // The class name the game knows it by: the C++ name without its namespace.
  const std::string& name() const { return name_; }

  // The component as a T (a base class, the class itself or an interface), or nullptr.
  template <class T>
  T* Cast(Component* component) const;

  ComponentType(const std::type_info& info, TypeKey key);
  ComponentType(const ComponentType&) = delete;
  ComponentType& operator=(const ComponentType&) = delete;

 private:
  static const ComponentType& Find(const std::type_info& info, TypeKey key);
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  // The offset from a Component* of this class to its T part (kNotA: not a T), worked out once by
  // dynamic_cast. An offset is the same for every object of a class as long as no class of the game
  // inherits virtually, which none does.
  template <class T>
  std::ptrdiff_t OffsetTo(Component* component) const;

  struct KnownCast {
    TypeKey to;
    std::ptrdiff_t offset;
  };
  TypeKey key_;  // null for a class first met through typeid alone, until For<T> names it
  std::string name_;
  mutable std::vector<KnownCast> casts_;
};

// A component as a T, as dynamic_cast<T*> would give it, at the cost of a remembered cast.
template <class T>
T* ComponentCast(Component* component) {
  return component ? ComponentType::Of(*component).Cast<T>(component) : nullptr;
}
// Already a T: nothing to look up.
template <class T, class U>
  requires std::is_base_of_v<T, U>
T* ComponentCast(U* component) {
  return component;
}

template <class T>
std::ptrdiff_t ComponentType::OffsetTo(Component* component) const {
  const TypeKey to = TypeKeyOf<T>();
  for (const KnownCast& k : casts_)
    if (k.to == to) return k.offset;
  T* as = dynamic_cast<T*>(component);
  const std::ptrdiff_t offset =
      as ? reinterpret_cast<const char*>(as) - reinterpret_cast<const char*>(component) : kNotA;
  casts_.push_back({to, offset});
  return offset;
}

template <class T>
T* ComponentType::Cast(Component* component) const {
  if constexpr (std::is_base_of_v<Component, T>)
    if (key_ == TypeKeyOf<T>()) return static_cast<T*>(component);
  const std::ptrdiff_t offset = OffsetTo<T>(component);
  if (offset == kNotA) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace engine
