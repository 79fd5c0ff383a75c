#pragma once
// How each kind of field is copied from a template to its copy, read from a content file and
// written back out (for dumps and the inspector).
//
// Supported: bool, integers, floats, strings, registered enumerations (by name), Vec2, Vec3, Vec4
// (colours: [r, g, b, a] or "#RRGGBB[AA]"), Quat (Euler degrees), Ref<T> to data assets
// ({"asset": id}), to objects ({"object": path} or {"template": name}) and to components (the same
// with "component"), std::vector, std::map<std::string, V>, registered records (plain structs
// registered in the class registry), and any type with static FromJson / ToJson members.

#include <climits>
#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class DataAsset;
class Object;
class Component;

// Maps the parts of a template (objects, components) to the matching parts of its copy.
using RemapTable = std::unordered_map<const Trackable*, Trackable*>;

// How references are written: relative to a template root when one is given.
struct WriteContext {
  const Object* root = nullptr;
};

namespace detail {
// Reads and writes of the kinds that need the registries; defined in FieldTraits.cpp.
void ReadEnum(long long& out, std::type_index type, const nlohmann::json& j, LoadContext& ctx);
nlohmann::json WriteEnum(long long value, std::type_index type);
void ReadRecord(void* out, std::type_index type, const nlohmann::json& j, LoadContext& ctx);
nlohmann::json WriteRecord(const void* in, std::type_index type, const WriteContext& wc);
bool IsRecord(std::type_index type);
// Copies the registered fields of a record through their own traits, so references inside it to a
// template's parts are remapped to the copy's; false (nothing done) for a type that is no record.
bool CopyRecordFields(void* dst, const void* src, std::type_index type, const RemapTable& remap);

void ReadAssetRef(Trackable*& out, const std::type_info& want, const nlohmann::json& j, LoadContext& ctx,
                  Trackable* (*cast)(DataAsset*));
void ResolveObjectRef(Object*& out, Component** componentOut, std::string_view componentClass,
                      const nlohmann::json& j, LoadContext& ctx);
nlohmann::json WriteAssetRef(const DataAsset* asset);
nlohmann::json WriteObjectRef(const Object* object, const Component* component, const WriteContext& wc);
const Object* OwnerOf(const Component* c);
// Resolves {"object": path[, "component": class]} to a component that `accepts` (the first one of
// the wanted class when no class is named).
void ResolveComponentRef(Object*& object, Component*& out, bool (*accepts)(Component*), const std::string& wanted,
                         const nlohmann::json& j, LoadContext& ctx);
std::string ComponentClassName(const std::type_info& type);

void ReadFloat(double& out, const nlohmann::json& j, LoadContext& ctx);
// A finite number that a float holds.
void ReadSingle(float& out, const nlohmann::json& j, LoadContext& ctx);
// A whole number from min to max; anything else fails naming the number and the range.
long long ReadInteger(const nlohmann::json& j, LoadContext& ctx, long long min, long long max);
void ReadFloats(float* out, int count, int minCount, const nlohmann::json& j, LoadContext& ctx);
void ReadColor(Vec4& out, const nlohmann::json& j, LoadContext& ctx);
}  // namespace detail

template <class M>
concept SelfDescribingField = requires(M& m, const M& cm, const nlohmann::json& j, LoadContext& ctx,
                                       const WriteContext& wc) {
  M::FromJson(m, j, ctx);
  { M::ToJson(cm, wc) } -> std::convertible_to<nlohmann::json>;
};

template <class M>
struct FieldTraits {
  static void Copy(M& dst, const M& src, const RemapTable& remap) {
    if constexpr (std::is_copy_assignable_v<M>) dst = src;
    // A plain record may hold references: the whole-value copy above keeps unregistered members,
    // the field pass then points its references at the copy's own parts.
    if constexpr (std::is_class_v<M> && !SelfDescribingField<M> && !std::is_same_v<M, std::string> &&
                  !std::is_same_v<M, Vec2> && !std::is_same_v<M, Vec3> && !std::is_same_v<M, Vec4> &&
                  !std::is_same_v<M, Quat>)
      detail::CopyRecordFields(&dst, &src, std::type_index(typeid(M)), remap);
  }

  static void Read(M& dst, const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (SelfDescribingField<M>) {
      M::FromJson(dst, j, ctx);
    } else if constexpr (std::is_same_v<M, bool>) {
      if (!j.is_boolean()) ctx.Fail("expected true or false, found " + JsonKind(j));
      dst = j.get<bool>();
    } else if constexpr (std::is_enum_v<M>) {
      long long v = 0;
      detail::ReadEnum(v, std::type_index(typeid(M)), j, ctx);
      dst = static_cast<M>(v);
    } else if constexpr (std::is_integral_v<M>) {
      // Content has no use for unsigned values past the signed range, so those end at its top.
      constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<M>::max());
      constexpr long long kTop = kMax > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(kMax);
      dst = static_cast<M>(detail::ReadInteger(j, ctx, std::numeric_limits<M>::min(), kTop));
    } else if constexpr (std::is_same_v<M, float>) {
      detail::ReadSingle(dst, j, ctx);
    } else if constexpr (std::is_floating_point_v<M>) {
      double v = 0;
      detail::ReadFloat(v, j, ctx);
      dst = static_cast<M>(v);
    } else if constexpr (std::is_same_v<M, std::string>) {
      if (!j.is_string()) ctx.Fail("expected a string, found " + JsonKind(j));
      dst = j.get<std::string>();
    } else if constexpr (std::is_same_v<M, Vec2>) {
      detail::ReadFloats(&dst.x, 2, 2, j, ctx);
    } else if constexpr (std::is_same_v<M, Vec3>) {
      detail::ReadFloats(&dst.x, 3, 3, j, ctx);
    } else if constexpr (std::is_same_v<M, Vec4>) {
      detail::ReadColor(dst, j, ctx);
    } else if constexpr (std::is_same_v<M, Quat>) {
      Vec3 e{0.f};
      detail::ReadFloats(&e.x, 3, 3, j, ctx);
      dst = Euler(e);
    } else if constexpr (std::is_class_v<M> && std::is_default_constructible_v<M>) {
      detail::ReadRecord(&dst, std::type_index(typeid(M)), j, ctx);
    } else {
      ctx.Fail("this kind of field cannot be set from content");
    }
  }

  static nlohmann::json Write(const M& v, const WriteContext& wc) {
    if constexpr (SelfDescribingField<M>) {
      return M::ToJson(v, wc);
    } else if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string>) {
      return v;
    } else if constexpr (std::is_enum_v<M>) {
      return detail::WriteEnum(static_cast<long long>(v), std::type_index(typeid(M)));
    } else if constexpr (std::is_arithmetic_v<M>) {
      return v;
    } else if constexpr (std::is_same_v<M, Vec2>) {
      return nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<M, Vec3>) {
      return nlohmann::json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<M, Vec4>) {
      return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<M, Quat>) {
      const Vec3 e = EulerAngles(v);
      return nlohmann::json::array({e.x, e.y, e.z});
    } else if constexpr (std::is_class_v<M>) {
      return detail::WriteRecord(&v, std::type_index(typeid(M)), wc);
    } else {
      return nullptr;
    }
  }
};

// References: a part of the template points at the matching part of the copy; any other target
// (a data asset, an object elsewhere) is kept as it is.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Copy(Ref<T>& dst, const Ref<T>& src, const RemapTable& remap) {
    if (T* target = src.get()) {
      auto it = remap.find(static_cast<const Trackable*>(target));
      if (it != remap.end()) {
        dst.Reset(dynamic_cast<T*>(it->second));
        return;
      }
    }
    dst = src;
  }

  static void Read(Ref<T>& dst, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      dst.Reset();
      return;
    }
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      Trackable* found = nullptr;
      detail::ReadAssetRef(found, typeid(T), j, ctx,
                           [](DataAsset* a) -> Trackable* { return dynamic_cast<T*>(a); });
      dst.Reset(dynamic_cast<T*>(found));
    } else if constexpr (std::is_same_v<T, Object>) {
      ctx.Defer([&dst, j](LoadContext& c) {
        Object* o = nullptr;
        detail::ResolveObjectRef(o, nullptr, {}, j, c);
        dst.Reset(o);
      });
    } else if constexpr (std::is_base_of_v<Component, T>) {
      ctx.Defer([&dst, j](LoadContext& c) {
        Object* o = nullptr;
        Component* comp = nullptr;
        detail::ResolveComponentRef(o, comp, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; },
                                    detail::ComponentClassName(typeid(T)), j, c);
        dst.Reset(dynamic_cast<T*>(comp));
      });
    } else {
      ctx.Fail("this kind of reference cannot be set from content");
    }
  }

  static nlohmann::json Write(const Ref<T>& v, const WriteContext& wc) {
    T* target = v.get();
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return detail::WriteAssetRef(target);
    } else if constexpr (std::is_same_v<T, Object>) {
      return detail::WriteObjectRef(target, nullptr, wc);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return detail::WriteObjectRef(detail::OwnerOf(target), target, wc);
    } else {
      return nullptr;
    }
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static void Copy(std::vector<E>& dst, const std::vector<E>& src, const RemapTable& remap) {
    dst.clear();
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<E>::Copy(dst[i], src[i], remap);
  }
  static void Read(std::vector<E>& dst, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array, found " + JsonKind(j));
    dst.clear();
    // Elements keep their place: deferred reads hold references into the vector.
    dst.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      LoadContext::Step step(ctx, i);
      FieldTraits<E>::Read(dst[i], j[i], ctx);
    }
  }
  static nlohmann::json Write(const std::vector<E>& v, const WriteContext& wc) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(FieldTraits<E>::Write(e, wc));
    return out;
  }
};

template <class V>
struct FieldTraits<std::map<std::string, V>> {
  static void Copy(std::map<std::string, V>& dst, const std::map<std::string, V>& src, const RemapTable& remap) {
    dst.clear();
    for (const auto& [k, v] : src) FieldTraits<V>::Copy(dst[k], v, remap);
  }
  static void Read(std::map<std::string, V>& dst, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object, found " + JsonKind(j));
    dst.clear();
    for (const auto& [k, v] : j.items()) {
      LoadContext::Step step(ctx, k);
      FieldTraits<V>::Read(dst[k], v, ctx);
    }
  }
  static nlohmann::json Write(const std::map<std::string, V>& m, const WriteContext& wc) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : m) out[k] = FieldTraits<V>::Write(v, wc);
    return out;
  }
};

}  // namespace engine
