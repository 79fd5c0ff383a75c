/*
 * Moves registered field values between live objects and JSON, with the class registry supplying
 * names, addresses and the read and write functions. Reading follows the keys in the JSON, so a
 * field left out is not touched; writing follows the registry, and an object whose class it
 * doesn't know gives an empty JSON object.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/DataAsset.h"

namespace engine {

using nlohmann::json;

void ReadFields(Trackable& object, const ClassInfo& info, const json& fields, LoadContext& ctx) {
  if (!fields.is_object()) ctx.Fail("expected an object of " + info.name + " fields, found " + JsonKind(fields));
  for (const auto& [key, value] : fields.items()) {
    const FieldInfo* field = info.FindField(key);
    if (!field) ctx.Fail(key, "unknown field '" + key + "' of " + info.name);
    // Find the pointer the declaring class's accessors take.
    void* self = nullptr;
    info.ForEachField(object, [&](const FieldInfo& f, void* p) {
      if (&f == field) self = p;
    });
    // Entered only once the name is known: Fail(key, ...) above adds the key to the path itself.
    LoadContext::Step step(ctx, key);
    field->read(self, value, ctx);
  }
}

json WriteFields(Trackable& object, const WriteContext& wc) {
  json out = json::object();
  const ClassInfo* info = ClassRegistry::Global().ClassOf(object);
  if (!info) return out;
  info->ForEachField(object, [&](const FieldInfo& f, void* p) { out[f.name] = f.write(p, wc); });
  return out;
}

json WriteAsset(DataAsset& asset) {
  const ClassInfo* info = ClassRegistry::Global().ClassOf(asset);
  return {{"class", info ? info->name : std::string(asset.ClassName())}, {"id", asset.id()}, {"fields", WriteFields(asset)}};
}

}  // namespace engine
