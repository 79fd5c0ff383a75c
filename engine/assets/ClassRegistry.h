#pragma once
// The class registry: each component, data asset and record class registers its name, its base, a
// factory, its fields and the operations that scenes may call, once, in plain C++:
//
//   registry.Register<Pool>("Pool")
//       .Base<engine::Component>()
//       .Field("initialPoolSize", &Pool::initialPoolSize)
//       .Operation("Tidy", &Pool::Tidy);
//
// The same registry copies templates (field by field, remapping references to the template's own
// parts), loads content files, writes loaded values back out and feeds the inspector.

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
  // Each works on a pointer to an object of the class that declared the field.
  std::function<void(void* dst, const void* src, const RemapTable& remap)> copy;
  std::function<void(void* dst, const nlohmann::json& value, LoadContext& ctx)> read;
  std::function<nlohmann::json(const void* src, const WriteContext& wc)> write;
};

struct ClassInfo {
  enum class Kind { Component, DataAsset, Record };

  std::string name;
  std::type_index type{typeid(void)};
  Kind kind = Kind::Record;
  const ClassInfo* base = nullptr;
  std::function<std::unique_ptr<Trackable>()> create;  // components and data assets
  // A trackable object seen as this class, for field access (components and data assets).
  std::function<void*(Trackable&)> view;
  std::vector<FieldInfo> fields;  // this class's own fields
  std::map<std::string, std::function<void(Trackable&)>, std::less<>> operations;
  // Operations that take one constant argument, given in content as JSON.
  struct ArgumentOperation {
    std::function<void(Trackable& self, const nlohmann::json& argument, LoadContext& ctx)> call;
    std::function<void(const nlohmann::json& argument, LoadContext& ctx)> check;  // throws on a bad argument
  };
  std::map<std::string, ArgumentOperation, std::less<>> argumentOperations;

  bool IsComponent() const { return kind == Kind::Component; }
  bool IsDataAsset() const { return kind == Kind::DataAsset; }
  bool IsA(const ClassInfo& other) const;

  // Every field of an object of this class, bases first, with the pointer its accessors take.
  void ForEachField(Trackable& object, const std::function<void(const FieldInfo&, void*)>& visit) const;
  // Own fields of a record.
  void ForEachRecordField(void* record, const std::function<void(const FieldInfo&, void*)>& visit) const;
  const FieldInfo* FindField(std::string_view name) const;  // this class or a base
  const std::function<void(Trackable&)>* FindOperation(std::string_view name) const;
  const ArgumentOperation* FindArgumentOperation(std::string_view name) const;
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
  // The class of a live object (its most derived registered class), or nullptr.
  const ClassInfo* ClassOf(const Trackable& object) const { return Find(std::type_index(typeid(object))); }

  // Every registered class, by name.
  std::vector<const ClassInfo*> All() const;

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
        [member](void* dst, const void* src, const RemapTable& remap) {
          FieldTraits<M>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, remap);
        },
        [member](void* dst, const nlohmann::json& j, LoadContext& ctx) {
          if constexpr (requires(M& m) { FieldTraits<M>::Read(m, j, ctx); })
            FieldTraits<M>::Read(static_cast<T*>(dst)->*member, j, ctx);
          else
            ctx.Fail("this kind of field cannot be set from content");
        },
        [member](const void* src, const WriteContext& wc) -> nlohmann::json {
          if constexpr (requires(const M& m) { FieldTraits<M>::Write(m, wc); })
            return FieldTraits<M>::Write(static_cast<const T*>(src)->*member, wc);
          else
            return nullptr;
        }});
    return *this;
  }

  ClassBuilder& Operation(std::string name, void (T::*op)()) {
    info_.operations[std::move(name)] = [op](Trackable& self) { (dynamic_cast<T&>(self).*op)(); };
    return *this;
  }
  // An operation with one argument, which content gives as a constant ({"method": ..., "argument": ...}).
  template <class A>
  ClassBuilder& Operation(std::string name, void (T::*op)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.argumentOperations[std::move(name)] = ClassInfo::ArgumentOperation{
        [op](Trackable& self, const nlohmann::json& j, LoadContext& ctx) {
          Arg a{};
          FieldTraits<Arg>::Read(a, j, ctx);
          (dynamic_cast<T&>(self).*op)(a);
        },
        [](const nlohmann::json& j, LoadContext& ctx) {
          Arg a{};
          FieldTraits<Arg>::Read(a, j, ctx);
        }};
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
  if constexpr (std::is_base_of_v<Trackable, T>) {
    info.kind = std::is_base_of_v<Component, T> ? ClassInfo::Kind::Component : ClassInfo::Kind::DataAsset;
    info.view = [](Trackable& t) -> void* { return static_cast<void*>(&dynamic_cast<T&>(t)); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = [] {
        auto made = std::make_unique<T>();
        if constexpr (std::is_base_of_v<Component, T>) made->DeclareHooks(HooksOf<T>());
        return std::unique_ptr<Trackable>(std::move(made));
      };
  } else {
    info.kind = ClassInfo::Kind::Record;
  }
  return ClassBuilder<T>(*this, info);
}

// Calls the named operation of an object's class (or a base); false when the class has none.
bool CallOperation(Trackable& self, std::string_view name);

}  // namespace engine
