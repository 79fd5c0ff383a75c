#include "engine/ui/DevTools.h"

#include <cstdio>
#include <exception>
#include <string>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

const ImVec4 kInactive{0.55f, 0.55f, 0.55f, 1.f};

// Edits go through the field's own content reader, so a value the inspector sets is checked the
// way a content file's would be; a refused value is simply not taken.
void Assign(const FieldInfo& field, void* object, const nlohmann::json& value) {
  try {
    LoadContext ctx("inspector", AssetRegistry::Current());
    field.read(object, value, ctx);
  } catch (const std::exception&) {
  }
}

void DrawField(const FieldInfo& field, void* object) {
  const nlohmann::json value = field.write(object, WriteContext{});
  const char* name = field.name.c_str();
  const std::type_index type = field.type;
  if (type == typeid(float) || type == typeid(double)) {
    float v = value.is_number() ? value.get<float>() : 0.f;
    if (ImGui::DragFloat(name, &v, 0.01f)) Assign(field, object, v);
  } else if (type == typeid(int) || type == typeid(long) || type == typeid(long long) || type == typeid(unsigned) ||
             type == typeid(std::uint64_t)) {
    int v = value.is_number() ? value.get<int>() : 0;
    if (ImGui::DragInt(name, &v)) Assign(field, object, v);
  } else if (type == typeid(bool)) {
    bool v = value.is_boolean() && value.get<bool>();
    if (ImGui::Checkbox(name, &v)) Assign(field, object, v);
  } else if (type == typeid(Vec2) || type == typeid(Vec3)) {
    float v[3] = {0.f, 0.f, 0.f};
    const int n = type == typeid(Vec2) ? 2 : 3;
    for (int i = 0; i < n && value.is_array() && i < static_cast<int>(value.size()); ++i) v[i] = value[static_cast<std::size_t>(i)].get<float>();
    const bool changed = n == 2 ? ImGui::DragFloat2(name, v, 0.1f) : ImGui::DragFloat3(name, v, 0.1f);
    if (changed) Assign(field, object, n == 2 ? nlohmann::json::array({v[0], v[1]}) : nlohmann::json::array({v[0], v[1], v[2]}));
  } else if (type == typeid(Vec4)) {
    float v[4] = {1.f, 1.f, 1.f, 1.f};
    for (int i = 0; i < 4 && value.is_array() && i < static_cast<int>(value.size()); ++i) v[i] = value[static_cast<std::size_t>(i)].get<float>();
    if (ImGui::ColorEdit4(name, v, ImGuiColorEditFlags_Float)) Assign(field, object, nlohmann::json::array({v[0], v[1], v[2], v[3]}));
  } else if (type == typeid(std::string)) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", value.is_string() ? value.get_ref<const std::string&>().c_str() : "");
    if (ImGui::InputText(name, buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue)) Assign(field, object, std::string(buffer));
  } else if (const EnumInfo* e = EnumRegistry::Global().Find(type); e && value.is_string()) {
    const std::string current = value.get<std::string>();
    if (ImGui::BeginCombo(name, current.c_str())) {
      for (const auto& [valueName, number] : e->values)
        if (ImGui::Selectable(valueName.c_str(), valueName == current)) Assign(field, object, valueName);
      ImGui::EndCombo();
    }
  } else {
    std::string text = value.dump();
    if (text.size() > 240) text = text.substr(0, 240) + "...";
    ImGui::TextWrapped("%s: %s", name, text.c_str());
  }
}

void DrawComponent(Component& c) {
  ImGui::PushID(&c);
  const ClassInfo* info = ClassRegistry::Global().ClassOf(c);
  const std::string title = std::string(c.ClassName());
  if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    bool enabled = c.enabled();
    if (ImGui::Checkbox("enabled", &enabled)) c.SetEnabled(enabled);
    if (info)
      info->ForEachField(c, [](const FieldInfo& field, void* object) {
        ImGui::PushID(field.name.c_str());
        DrawField(field, object);
        ImGui::PopID();
      });
    else
      ImGui::TextDisabled("(no registered fields)");
  }
  ImGui::PopID();
}

}  // namespace

void Inspector::AddStatsProvider(std::string title, StatsProvider provider) {
  sections_.push_back({std::move(title), std::move(provider)});
}

void Inspector::Draw(Runtime& runtime) {
  if (!visible_) return;
  ImGui::SetNextWindowPos({10.f, 10.f}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({380.f, 520.f}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector (F1)", &visible_)) {
    DrawStats(runtime);
    if (ImGui::CollapsingHeader("Scenes", ImGuiTreeNodeFlags_DefaultOpen)) {
      DrawTree(runtime.activeScene());
      DrawTree(runtime.persistentScene());
    }
  }
  ImGui::End();
  if (Object* o = selected_.get()) DrawObject(*o);
}

void Inspector::DrawStats(Runtime& runtime) {
  if (!ImGui::CollapsingHeader("Frame", ImGuiTreeNodeFlags_DefaultOpen)) return;
  const Time& t = runtime.time();
  ImGui::Text("frame time %.2f ms (%.0f fps)", t.unscaledDeltaTime() * 1000.f, ImGui::GetIO().Framerate);
  ImGui::Text("frame %llu, game time %.2f s, time scale %.2f", static_cast<unsigned long long>(t.frameCount()),
              t.time(), t.timeScale());
  ImGui::Text("live components %zu", runtime.liveComponentCount());
  for (const Section& s : sections_) {
    if (!ImGui::TreeNodeEx(s.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    const std::vector<StatLine> lines = s.provider ? s.provider() : std::vector<StatLine>{};
    if (lines.empty()) ImGui::TextDisabled("(none)");
    for (const StatLine& line : lines) ImGui::Text("%s: %s", line.label.c_str(), line.value.c_str());
    ImGui::TreePop();
  }
}

void Inspector::DrawTree(Scene& scene) {
  ImGui::PushID(&scene);
  const std::string title = scene.name() + " (" + std::to_string(scene.objectCount()) + " objects)";
  if (ImGui::TreeNodeEx(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    for (Object* root : std::vector<Object*>(scene.rootObjects())) DrawNode(*root);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void Inspector::DrawNode(Object& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_.Reset(&object);
  if (!open) return;
  for (Object* child : std::vector<Object*>(object.children())) DrawNode(*child);
  ImGui::TreePop();
}

void Inspector::DrawObject(Object& object) {
  ImGui::SetNextWindowPos({400.f, 10.f}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({380.f, 520.f}, ImGuiCond_FirstUseEver);
  bool open = true;
  if (ImGui::Begin("Object", &open)) {
    ImGui::Text("%s", object.name().c_str());
    bool active = object.activeSelf();
    if (ImGui::Checkbox("active", &active)) object.SetActive(active);
    ImGui::Text("tag %s, layer %d", object.tag().c_str(), object.layer());
    if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
      Transform& t = object.transform();
      Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
      if (ImGui::DragFloat3("position", &p.x, 0.05f)) t.SetLocalPosition(p);
      if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) t.SetLocalEulerAngles(e);
      if (ImGui::DragFloat3("scale", &s.x, 0.01f)) t.SetLocalScale(s);
    }
    for (const auto& c : object.components()) DrawComponent(*c);
  }
  ImGui::End();
  if (!open) selected_.Reset();
}

}  // namespace engine
