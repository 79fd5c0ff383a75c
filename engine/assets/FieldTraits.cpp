/*
 * Reads, writes and copies field values for the FieldTraits templates in the header, which pass a
 * type_index, an untyped pointer or a cast function and keep the typed part to themselves.
 * Enumerations and records are looked up in the global registries, assets and objects through the
 * LoadContext. Bad input ends in ctx.Fail, which does not return, so the code after a check relies
 * on it having passed. Steps held on the context add the key or index to the place that a nested
 * failure reports.
 */
#include "engine/assets/FieldTraits.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine::detail {

using nlohmann::json;

namespace {
std::string ClassNameOf(const std::type_info& type) {
  if (const ClassInfo* info = ClassRegistry::Global().Find(std::type_index(type))) return info->name;
  return TypeName(type);
}

// "a/b/c" from the root's child a, or "" for the root itself.
std::string PathFrom(const Object* root, const Object* o) {
  std::string path;
  // With a null root, or one that is not an ancestor, the walk runs to the top and gives the full
  // path.
  for (const Object* p = o; p && p != root; p = p->parent()) path = path.empty() ? p->name() : p->name() + "/" + path;
  return path;
}
}  // namespace

std::string ComponentClassName(const std::type_info& type) { return ClassNameOf(type); }

void ReadEnum(long long& out, std::type_index type, const json& j, LoadContext& ctx) {
  const EnumInfo* info = EnumRegistry::Global().Find(type);
  if (!info) ctx.Fail("this enumeration has no registered names");
  if (!j.is_string()) ctx.Fail("expected one of " + info->List() + " (a name), found " + JsonKind(j));
  const long long* v = info->Find(j.get<std::string>());
  if (!v) ctx.Fail("'" + j.get<std::string>() + "' is not a " + info->name + " (one of " + info->List() + ")");
  out = *v;
}

json WriteEnum(long long value, std::type_index type) {
  const EnumInfo* info = EnumRegistry::Global().Find(type);
  // A type or value without a registered name falls back to its number.
  const std::string* name = info ? info->NameOf(value) : nullptr;
  if (name) return *name;
  return value;
}

bool IsRecord(std::type_index type) {
  const ClassInfo* info = ClassRegistry::Global().Find(type);
  return info && info->kind == ClassInfo::Kind::Record;
}

// dst and src must both point at objects of the given type, since the field copiers work through
// untyped pointers. FieldTraits::Copy has already assigned the whole value where it can, so false
// leaves that plain copy in place.
bool CopyRecordFields(void* dst, const void* src, std::type_index type, const RemapTable& remap) {
  const ClassInfo* info = ClassRegistry::Global().Find(type);
  if (!info || info->kind != ClassInfo::Kind::Record) return false;
  for (const auto& f : info->fields) f.copy(dst, src, remap);
  return true;
}

// Only keys present in the JSON are read; the other fields keep the values they had.
void ReadRecord(void* out, std::type_index type, const json& j, LoadContext& ctx) {
  const ClassInfo* info = ClassRegistry::Global().Find(type);
  if (!info || info->kind != ClassInfo::Kind::Record) ctx.Fail("this kind of field cannot be set from content");
  if (!j.is_object()) ctx.Fail("expected an object of " + info->name + " fields, found " + JsonKind(j));
  for (const auto& [key, value] : j.items()) {
    const FieldInfo* field = info->FindField(key);
    if (!field) ctx.Fail(key, "unknown field '" + key + "' of " + info->name);
    LoadContext::Step step(ctx, key);
    field->read(out, value, ctx);
  }
}

json WriteRecord(const void* in, std::type_index type, const WriteContext& wc) {
  const ClassInfo* info = ClassRegistry::Global().Find(type);
  if (!info || info->kind != ClassInfo::Kind::Record) return nullptr;
  json out = json::object();
  for (const auto& f : info->fields) out[f.name] = f.write(in, wc);
  return out;
}

// The lookup happens at once, not deferred like object references, so the asset must already be in
// the registry.
void ReadAssetRef(Trackable*& out, const std::type_info& want, const json& j, LoadContext& ctx,
                  Trackable* (*cast)(DataAsset*)) {
  if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string())
    ctx.Fail("expected a reference {\"asset\": id} to a " + ClassNameOf(want) + ", found " + JsonKind(j));
  const std::string id = j["asset"].get<std::string>();
  DataAsset* asset = ctx.assets() ? ctx.assets()->Find(id) : nullptr;
  if (!asset) ctx.Fail("asset", "no asset '" + id + "'");
  // Only the calling template knows the wanted type at compile time, so it supplies the
  // dynamic_cast; null means the asset is of another class.
  out = cast(asset);
  if (!out) ctx.Fail("asset", "asset '" + id + "' is a " + ClassNameOf(typeid(*asset)) + ", not a " + ClassNameOf(want));
}

// Ref fields defer this call instead of making it during the read, so a path can name an object
// created later.
void ResolveObjectRef(Object*& out, Component** componentOut, std::string_view componentClass, const json& j,
                      LoadContext& ctx) {
  if (!j.is_object() || !(j.contains("object") || j.contains("template")))
    ctx.Fail("expected a reference {\"object\": path} or {\"template\": name}, found " + JsonKind(j));
  const ObjectScope* scope = ctx.scope();
  if (!scope) ctx.Fail("object references are only allowed in scenes and templates");
  // With both keys present, template picks the root and object is a path below it; an empty path
  // means the template itself.
  if (j.contains("template")) {
    if (!j["template"].is_string()) ctx.Fail("template", "expected a template name");
    const std::string name = j["template"].get<std::string>();
    out = scope->FindTemplate(name);
    if (!out) ctx.Fail("template", "no template '" + name + "'");
    if (j.contains("object")) {
      if (!j["object"].is_string()) ctx.Fail("object", "expected a path inside the template");
      const std::string path = j["object"].get<std::string>();
      out = path.empty() ? out : out->FindChild(path);
      if (!out) ctx.Fail("object", "template '" + name + "' has no part '" + path + "'");
    }
  } else {
    if (!j["object"].is_string()) ctx.Fail("object", "expected an object path");
    const std::string path = j["object"].get<std::string>();
    out = scope->FindObject(path);
    if (!out) ctx.Fail("object", "no object '" + path + "' here");
  }
  if (!componentOut) return;
  *componentOut = nullptr;
  // Naming no component is not an error here: the result stays null and ResolveComponentRef picks
  // one.
  if (!j.contains("component")) return;
  if (!j["component"].is_string()) ctx.Fail("component", "expected a component class name");
  const std::string cls = j["component"].get<std::string>();
  const ClassInfo* info = ClassRegistry::Global().Find(cls);
  if (!info || !info->IsComponent()) ctx.Fail("component", "no component class '" + cls + "'");
  for (const auto& c : out->components()) {
    const ClassInfo* ci = ClassRegistry::Global().ClassOf(*c);
    if (ci && ci->IsA(*info)) {
      *componentOut = c.get();
      return;
    }
  }
  ctx.Fail("component", "object '" + out->name() + "' has no " + cls);
  (void)componentClass;
}

json WriteAssetRef(const DataAsset* asset) { return {{"asset", asset->id()}}; }

json WriteObjectRef(const Object* object, const Component* component, const WriteContext& wc) {
  json out;
  if (object->scene().holdsTemplates() && !(wc.root && (object == wc.root || object->IsChildOf(*wc.root)))) {
    const Object* top = object;
    while (top->parent()) top = top->parent();
    out["template"] = top->name();
    if (top != object) out["object"] = PathFrom(top, object);
  } else if (wc.root && (object == wc.root || object->IsChildOf(*wc.root))) out["object"] = PathFrom(wc.root, object);
  else out["object"] = PathFrom(nullptr, object);
  if (component) out["component"] = std::string(component->ClassName());
  return out;
}

const Object* OwnerOf(const Component* c) { return &c->object(); }

void ResolveComponentRef(Object*& object, Component*& out, bool (*accepts)(Component*), const std::string& wanted,
                         const json& j, LoadContext& ctx) {
  ResolveObjectRef(object, &out, wanted, j, ctx);
  // The class named in the JSON need not be the field's class, so the component found must pass
  // accepts too. Only the first match for the name is tested.
  if (out && !accepts(out)) ctx.Fail("component", "a " + std::string(out->ClassName()) + " is not a " + wanted);
  if (!out)
    for (const auto& c : object->components())
      if (accepts(c.get())) {
        out = c.get();
        break;
      }
  if (!out) ctx.Fail("object '" + object->name() + "' has no component of the class " + wanted);
}

void ReadFloat(double& out, const json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, found " + JsonKind(j));
  out = j.get<double>();
  if (!std::isfinite(out)) ctx.Fail("expected a finite number");
}

// A double that a float cannot hold would become infinity, and everything it touches NaN.
void ReadSingle(float& out, const json& j, LoadContext& ctx) {
  // The number goes into a local double first, so the field is written only after the check: 1e39
  // fails, since a float ends near 3.4e38.
  double v = 0;
  ReadFloat(v, j, ctx);
  constexpr float kLargest = std::numeric_limits<float>::max();
  if (std::abs(v) > kLargest)
    ctx.Fail(fmt::format("{} is out of the range of a float (at most {} either way)", j.dump(), kLargest));
  out = static_cast<float>(v);
}

// The JSON reader keeps integers above the signed range as unsigned and those with a fraction or an
// exponent as doubles: each is checked in its own type, so nothing wraps round before the check.
long long ReadInteger(const json& j, LoadContext& ctx, long long min, long long max) {
  const auto outOfRange = [&] {
    ctx.Fail(fmt::format("integer {} is out of range ({} to {})", j.dump(), min, max));
  };
  // This test comes first because is_number_integer is also true for unsigned numbers, and reading
  // 2^63 as an int64 would wrap to a negative value.
  if (j.is_number_unsigned()) {
    const std::uint64_t v = j.get<std::uint64_t>();
    // A negative max cast to unsigned would become huge and let values pass, so it is tested
    // first.
    if (max < 0 || v > static_cast<std::uint64_t>(max)) outOfRange();
    return static_cast<long long>(v);
  }
  if (j.is_number_integer()) {
    const std::int64_t v = j.get<std::int64_t>();
    if (v < min || v > max) outOfRange();
    return v;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 4.0 and 2e3 count as whole and give 4 and 2000; 2.5 falls through to the failure at the end.
    if (std::isfinite(d) && std::floor(d) == d) {
      // ±2^63 bound the doubles that convert to a long long; both ends are exact in a double.
      if (d < -0x1p63 || d >= 0x1p63) outOfRange();
      const auto v = static_cast<long long>(d);
      if (v < min || v > max) outOfRange();
      return v;
    }
  }
  ctx.Fail("expected an integer, found " + JsonKind(j));
}

// out must have room for count floats. An array shorter than count that still meets minCount
// leaves the rest of out untouched.
void ReadFloats(float* out, int count, int minCount, const json& j, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > count)
    ctx.Fail("expected an array of " + std::to_string(count) + " numbers, found " +
             (j.is_array() ? "an array of " + std::to_string(j.size()) : JsonKind(j)));
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Step step(ctx, i);
    ReadSingle(out[i], j[i], ctx);
  }
}

void ReadColor(Vec4& out, const json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
    // For "#FF8000" the loop reads FF, 80 and 00 as 1, about 0.502 and 0, then stops at i = 3
    // because 7 < 7 is false, so alpha keeps its 1. The check above leaves only hex digits, so
    // stoi cannot throw.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i)
      c[i] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.f;
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  // Set before the read, so that [r, g, b] gives an opaque colour and a fourth number overwrites
  // it.
  out.w = 1.f;
  ReadFloats(&out.x, 4, 3, j, ctx);
}

}  // namespace engine::detail
