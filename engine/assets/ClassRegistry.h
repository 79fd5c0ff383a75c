#pragma once
// The class registry: each component, data asset and record class registers its name, its base, a
// factory, its fields with their limits and the operations that scenes may call, once, in plain C++,
// in a static RegisterClass beside the class:
//
//   void Pool::RegisterClass(engine::ClassRegistry& registry) {
//     registry.Register<Pool>("Pool")
//         .Base<PooledBehaviourHolder>()  // a component's base is Component unless it names another
//         .Field("initialPoolSize", &Pool::initialPoolSize, engine::Range(0, 1000))
//         .Operation("Tidy", &Pool::Tidy)
//         .Check([](const Pool& p, engine::LoadContext& ctx) {  // what a field limit cannot say
//           if (!p.template_) ctx.Fail("template", "a pool needs the template it copies");
//         });
//   }
//
// Each subsystem lists its classes in one function, bases before the classes that name them; a base
// that is not registered yet is an error at once, naming both classes. Verify() then checks that no
// class skips a registered class it derives from.
//
// The same registry copies templates (field by field, remapping references to the template's own
// parts), loads content files, writes loaded values back out and feeds the inspector.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldLimit.h"
#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {


struct FieldInfo {
  std::string name;
  std::type_index type;
  // Each works on a pointer to an object of the class that declared the field.
  std::function<void(void* dst, const void* src, const RemapTable& remap)> copy;
  std::function<void(void* dst, const nlohmann::json& value, LoadContext& ctx)> read;
  std::function<nlohmann::json(const void* src, const WriteContext& wc)> write;
  std::optional<FieldLimit> limit;  // what content must keep, when the class declares it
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
  std::function<bool(const Trackable&)> accepts;  // whether an object is of this class or derives from it
  std::vector<FieldInfo> fields;  // this class's own fields
  std::map<std::string, std::function<void(Trackable&)>, std::less<>> operations;
  // Operations that take one constant argument, given in content as JSON.
  struct ArgumentOperation {
    std::function<void(Trackable& self, const nlohmann::json& argument, LoadContext& ctx)> call;
    std::function<void(const nlohmann::json& argument, LoadContext& ctx)> check;  // throws on a bad argument
  };
  std::map<std::string, ArgumentOperation, std::less<>> argumentOperations;
  // Checks of a whole object that content has set up (see ClassBuilder::Check); this class's own.
  std::vector<std::function<void(Trackable&, LoadContext&)>> checks;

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
  // Whether this class or a base has checks.
  bool HasChecks() const;
  // Runs the checks of the base classes, then this class's, on an object of this class; ctx points
  // at the object's "fields". Throws the ContentError of the first that fails.
  void RunChecks(Trackable& object, LoadContext& ctx) const;
};

template <class T>
class ClassBuilder;

// A C++ type's name for messages, without its namespaces ("Minable").
std::string TypeName(const std::type_info& type);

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

  // Checks the whole registry once every class is in: each concrete component and data asset class
  // names, through its chain of bases, every registered class it derives from. Throws
  // std::logic_error listing the classes that are wrong.
  void Verify() const;

  ClassRegistry();
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;

 private:
  template <class T>
  friend class ClassBuilder;
  ClassInfo& Add(std::string name, std::type_index type);
  const ClassInfo& Root(std::type_index type) const;

  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(ClassRegistry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

  // Inherits the fields and operations of a base class, which must be registered already.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.base = registry_.Find(std::type_index(typeid(B)));
    if (!info_.base)
      throw std::logic_error("class " + info_.name + " names the base " + TypeName(typeid(B)) +
                             ", which is not registered before it");
    return *this;
  }

  template <class M>
  ClassBuilder& Field(std::string name, M T::*member) {
    return AddField<M, false>(std::move(name), member, {});
  }
  // Several fields at once, as pairs of a name and a member.
  template <class M, class... More>
  ClassBuilder& Fields(const char* name, M T::*member, More... more) {
    Field(name, member);
    if constexpr (sizeof...(More) > 0) Fields(more...);
    return *this;
  }
  // A field whose content value must keep a limit (see FieldLimit.h).
  template <LimitableField M>
  ClassBuilder& Field(std::string name, M T::*member, FieldLimit limit) {
    return AddField<M, true>(std::move(name), member, std::move(limit));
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
  // A rule about the whole object that a field limit cannot state (a reference that must be set,
  // one entry per kind). The loader runs it once content has set the object's fields and every
  // reference of its file resolves; it fails through ctx (ctx.Fail("field", reason)), so the error
  // names the file and the field.
  ClassBuilder& Check(std::function<void(const T&, LoadContext&)> check) {
    info_.checks.push_back([check = std::move(check)](Trackable& self, LoadContext& ctx) {
      check(dynamic_cast<const T&>(self), ctx);
    });
    return *this;
  }

 private:
  template <class M, bool kLimited>
  ClassBuilder& AddField(std::string name, M T::*member, FieldLimit limit) {
    info_.fields.push_back(FieldInfo{
        std::move(name), std::type_index(typeid(M)),
        [member](void* dst, const void* src, const RemapTable& remap) {
          FieldTraits<M>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, remap);
        },
        [member, limit](void* dst, const nlohmann::json& j, LoadContext& ctx) {
          if constexpr (requires(M& m) { FieldTraits<M>::Read(m, j, ctx); }) {
            M& value = static_cast<T*>(dst)->*member;
            FieldTraits<M>::Read(value, j, ctx);
            if constexpr (kLimited)
              CheckLimit(value, limit, ctx);
            else
              (void)limit;
          } else {
            ctx.Fail("this kind of field cannot be set from content");
          }
        },
        [member](const void* src, const WriteContext& wc) -> nlohmann::json {
          if constexpr (requires(const M& m) { FieldTraits<M>::Write(m, wc); })
            return FieldTraits<M>::Write(static_cast<const T*>(src)->*member, wc);
          else
            return nullptr;
        },
        std::nullopt});
    if constexpr (kLimited) info_.fields.back().limit = std::move(limit);
    return *this;
  }

  ClassRegistry& registry_;
  ClassInfo& info_;
};

template <class T>
ClassBuilder<T> ClassRegistry::Register(std::string name) {
  ClassInfo& info = Add(std::move(name), std::type_index(typeid(T)));
  if constexpr (std::is_base_of_v<Trackable, T>) {
    constexpr bool isComponent = std::is_base_of_v<Component, T>;
    info.kind = isComponent ? ClassInfo::Kind::Component : ClassInfo::Kind::DataAsset;
    info.base = &Root(isComponent ? std::type_index(typeid(Component)) : std::type_index(typeid(DataAsset)));
    info.view = [](Trackable& t) -> void* { return static_cast<void*>(&dynamic_cast<T&>(t)); };
    info.accepts = [](const Trackable& t) { return dynamic_cast<const T*>(&t) != nullptr; };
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

// Registers classes in the order given, each through its own static RegisterClass.
template <class... Classes>
void RegisterClasses(ClassRegistry& registry) {
  (Classes::RegisterClass(registry), ...);
}

// Calls the named operation of an object's class (or a base); false when the class has none.
bool CallOperation(Trackable& self, std::string_view name);

}  // namespace engine
