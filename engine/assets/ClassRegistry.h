#pragma once
// The class registry: each component and data asset class registers its name, its base, a factory,
// its fields and the operations that scenes may call, once, in plain C++:
//
//   registry.Register<Pool>("Pool")
//       .Base<engine::Component>()
//       .Field("initialPoolSize", &Pool::initialPoolSize)
//       .Operation("Tidy", &Pool::Tidy);
//
// The same registry copies templates (field by field, remapping references to the template's own
// parts), and later loads content and feeds the inspector.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"

namespace engine {

class DataAsset;

struct FieldInfo {
  std::string name;
  std::type_index type;
  // Copies the field of src into dst (both of the registering class), remapping references.
  std::function<void(Trackable& dst, const Trackable& src, const RemapTable& remap)> copy;
};

struct ClassInfo {
  std::string name;
  std::type_index type{typeid(void)};
  const ClassInfo* base = nullptr;
  std::function<std::unique_ptr<Trackable>()> create;
  std::vector<FieldInfo> fields;  // this class's own fields; see ForEachField for inherited ones
  std::map<std::string, std::function<void(Trackable&)>, std::less<>> operations;

  // Fields of the bases first, then this class's own.
  void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
  // The named operation of this class or a base, or nullptr.
  const std::function<void(Trackable&)>* FindOperation(std::string_view name) const;
  bool IsComponent() const { return isComponent; }
  bool isComponent = false;
};

template <class T>
class ClassBuilder;

class ClassRegistry {
 public:
  // The registry of every class of the game.
  static ClassRegistry& Global();

  template <class T>
  ClassBuilder<T> Register(std::string name);

  const ClassInfo* Find(std::type_index type) const;
  const ClassInfo* Find(std::string_view name) const;
  template <class T>
  const ClassInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }

 private:
  template <class T>
  friend class ClassBuilder;
  ClassInfo& Add(std::string name, std::type_index type);

  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(ClassRegistry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

  // Inherits the fields and operations of a registered base class.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.Find(std::type_index(typeid(B)));
    return *this;
  }

  template <class M>
  ClassBuilder& Field(std::string name, M T::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name), std::type_index(typeid(M)),
        [member](Trackable& dst, const Trackable& src, const RemapTable& remap) {
          FieldTraits<M>::Copy(dynamic_cast<T&>(dst).*member, dynamic_cast<const T&>(src).*member, remap);
        }});
    return *this;
  }

  ClassBuilder& Operation(std::string name, void (T::*op)()) {
    info_.operations[std::move(name)] = [op](Trackable& self) { (dynamic_cast<T&>(self).*op)(); };
    return *this;
  }
  ClassBuilder& Operation(std::string name, std::function<void(T&)> op) {
    info_.operations[std::move(name)] = [op = std::move(op)](Trackable& self) { op(dynamic_cast<T&>(self)); };
    return *this;
  }

 private:
  ClassRegistry& registry_;
  ClassInfo& info_;
};

template <class T>
ClassBuilder<T> ClassRegistry::Register(std::string name) {
  ClassInfo& info = Add(std::move(name), std::type_index(typeid(T)));
  info.isComponent = std::is_base_of_v<Component, T>;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Trackable>(std::make_unique<T>()); };
  return ClassBuilder<T>(*this, info);
}

// Calls the named operation of an object's class (or a base); false when the class has none.
bool CallOperation(Trackable& self, std::string_view name);

}  // namespace engine
