#include "engine/assets/WiredEvent.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// A target names a class as the scene knows it; a component of a class derived from it answers too,
// as a lookup by type would.
Component* FindComponent(const Object& object, std::string_view className) {
  const ClassRegistry& registry = ClassRegistry::Global();
  const ClassInfo* wanted = registry.Find(className);
  if (!wanted) return nullptr;
  for (const auto& c : object.components()) {
    const ClassInfo* info = registry.ClassOf(*c);
    if (c->IsAlive() && info && info->IsA(*wanted)) return c.get();
  }
  return nullptr;
}

std::string ReadName(const nlohmann::json& j, const char* key, LoadContext& ctx) {
  if (!j.contains(key) || !j[key].is_string()) ctx.Fail(key, "expected a name");
  return j[key].get<std::string>();
}

}  // namespace

// Targets are resolved at every call rather than once at load: the object may have lost or gained
// the component since, and a reference that reads empty is the only thing that must not be called.
bool CallWiredTarget(const WiredTarget& target) {
  Object* object = target.object.get();
  if (!object) return false;
  Component* component = FindComponent(*object, target.component);
  if (!component) return false;
  if (target.argument.is_null()) return CallOperation(*component, target.method);
  const ClassInfo* info = ClassRegistry::Global().ClassOf(*component);
  const auto* op = info ? info->FindArgumentOperation(target.method) : nullptr;
  if (!op) return false;
  // The argument was checked when the scene loaded; assets it names resolve against the game's registry.
  LoadContext ctx("wired event", AssetRegistry::Current());
  op->call(*component, target.argument, ctx);
  return true;
}

// A misspelt class or operation is caught here, when the scene loads, instead of silently doing
// nothing at the first contact.
void FieldTraits<WiredTarget>::Read(WiredTarget& dst, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a target {\"object\", \"component\", \"method\"}, found " + JsonKind(j));
  dst.component = ReadName(j, "component", ctx);
  dst.method = ReadName(j, "method", ctx);
  const ClassInfo* info = ClassRegistry::Global().Find(dst.component);
  if (!info || !info->IsComponent()) ctx.Fail("component", "no component class '" + dst.component + "'");
  if (j.contains("argument") && !j["argument"].is_null()) {
    const auto* op = info->FindArgumentOperation(dst.method);
    if (!op) ctx.Fail("method", dst.component + " has no operation '" + dst.method + "' that takes an argument");
    LoadContext::Step step(ctx, "argument");
    op->check(j["argument"], ctx);
    dst.argument = j["argument"];
  } else if (!info->FindOperation(dst.method)) {
    ctx.Fail("method", dst.component + " has no operation '" + dst.method + "'");
  }
  if (j.contains("object") && j["object"].is_null())
    dst.object.Reset();
  else
    FieldTraits<Ref<Object>>::Read(dst.object, j, ctx);
}

nlohmann::json FieldTraits<WiredTarget>::Write(const WiredTarget& v, const WriteContext& wc) {
  nlohmann::json out = FieldTraits<Ref<Object>>::Write(v.object, wc);
  if (out.is_null()) out = nlohmann::json::object({{"object", nullptr}});
  out["component"] = v.component;
  out["method"] = v.method;
  if (!v.argument.is_null()) out["argument"] = v.argument;
  return out;
}

}  // namespace engine
