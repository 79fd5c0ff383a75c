#include "app/StateDump.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PreferenceStore.h"

namespace app {

using nlohmann::json;

namespace {

json Vec(engine::Vec3 v) { return json::array({v.x, v.y, v.z}); }

void DumpObjects(const engine::Scene& scene, json& out) {
  scene.ForEachObject([&](engine::Object& o) {
    if (!o.activeInHierarchy()) return;
    json comps = json::array();
    for (const auto& c : o.components()) comps.push_back(std::string(c->ClassName()));
    out.push_back({{"name", o.name()}, {"position", Vec(o.transform().position())}, {"components", comps}});
  });
}

}  // namespace

json DumpState(engine::Runtime& runtime, const engine::PreferenceStore* store, const engine::AnalyticsSink* analytics) {
  json dump;
  const engine::Scene& scene = runtime.activeScene();
  dump["scene"] = {{"index", scene.buildIndex()}, {"name", scene.name()}};

  json prefs = json::object();
  if (store)
    for (const auto& e : store->Entries())
      std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
  dump["prefs"] = prefs;

  json objects = json::array();
  DumpObjects(runtime.persistentScene(), objects);
  DumpObjects(scene, objects);
  dump["objects"] = objects;

  json events = json::array();
  if (analytics)
    for (const auto& e : analytics->Events()) events.push_back({{"name", e.name}, {"value", e.value}});
  dump["analytics"] = events;
  return dump;
}

}  // namespace app
