#include "engine/assets/Content.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"

namespace engine {

using nlohmann::json;

namespace {

// Objects of a scene by path ("Island/Pot_1") or, without a slash, by name anywhere.
class SceneScope final : public ObjectScope {
 public:
  SceneScope(const Scene& scene, const Content& content) : scene_(scene), content_(content) {}
  Object* FindObject(std::string_view path) const override {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return scene_.Find(path, true);
    for (Object* root : scene_.rootObjects())
      if (root->name() == path.substr(0, slash))
        if (Object* o = root->FindChild(path.substr(slash + 1))) return o;
    return nullptr;
  }
  Object* FindTemplate(std::string_view name) const override { return content_.FindTemplate(name); }

 private:
  const Scene& scene_;
  const Content& content_;
};

// A template's own parts by path from its root ("" is the root itself).
class TemplateScope final : public ObjectScope {
 public:
  TemplateScope(Object*& root, std::function<Object*(std::string_view)> templates)
      : root_(root), templates_(std::move(templates)) {}
  Object* FindObject(std::string_view path) const override {
    if (!root_) return nullptr;
    if (path.empty() || path == ".") return root_;
    return root_->FindChild(path);
  }
  Object* FindTemplate(std::string_view name) const override { return templates_(name); }

 private:
  Object*& root_;
  std::function<Object*(std::string_view)> templates_;
};

// Whether any value nests deeper than the limit. Iterative: a file may nest far deeper than the
// stack could follow.
bool NestsDeeperThan(const json& root, int limit) {
  std::vector<std::pair<const json*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    const auto [value, depth] = stack.back();
    stack.pop_back();
    if (depth > limit) return true;
    if (value->is_structured())
      for (const json& child : *value) stack.emplace_back(&child, depth + 1);
  }
  return false;
}

// The JSON pointer of the first value nested deeper than the limit, or nothing: the slower search
// that names the place, for a file known to nest too deep.
std::optional<std::string> TooDeep(const json& root, int limit) {
  struct Level {
    const json* value;
    std::string path;
    int depth;
  };
  std::vector<Level> stack{{&root, "", 1}};
  while (!stack.empty()) {
    Level level = std::move(stack.back());
    stack.pop_back();
    if (level.depth > limit) return level.path.empty() ? "/" : level.path;
    if (level.value->is_object()) {
      for (const auto& [key, value] : level.value->items())
        stack.push_back({&value, level.path + "/" + key, level.depth + 1});
    } else if (level.value->is_array()) {
      for (std::size_t i = 0; i < level.value->size(); ++i)
        stack.push_back({&(*level.value)[i], level.path + "/" + std::to_string(i), level.depth + 1});
    }
  }
  return std::nullopt;
}

// "line 3, column 9" of a piece of text, for the errors that nlohmann gives without a place.
std::string PlaceOf(const std::string& text, std::string_view piece) {
  const auto at = text.find(piece);
  if (at == std::string::npos) return "";
  const auto lineStart = text.rfind('\n', at);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
  const std::size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
  return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

json ReadJsonFile(const std::filesystem::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ContentError(shown, "", "cannot be read");
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) throw ContentError(shown, "", "cannot be read");
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    // nlohmann's message names the line and column; keep just that part.
    std::string what = e.what();
    const auto colon = what.find(": ");
    throw ContentError(shown, "", "broken JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2)));
  } catch (const json::out_of_range& e) {
    // A number too large for a double ("1e400"): nlohmann names the number but not its place.
    std::string what = e.what();
    const auto open = what.find('\''), close = what.rfind('\'');
    const std::string number = open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1) : "";
    throw ContentError(shown, "", "the number " + number + " is too large" + PlaceOf(text, number));
  }
  if (!NestsDeeperThan(j, Content::kMaxJsonDepth)) return j;
  if (const auto deep = TooDeep(j, Content::kMaxJsonDepth))
    throw ContentError(shown, *deep, "values nest deeper than " + std::to_string(Content::kMaxJsonDepth) + " levels");
  return j;
}

void CheckKeys(const json& j, std::initializer_list<const char*> allowed, LoadContext& ctx, const char* what) {
  for (const auto& item : j.items())
    if (const std::string& key = item.key();
        std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      ctx.Fail(key, "unknown key '" + key + "' in " + what);
}

// Reads j[key] into out when the key is there; false when it is not.
template <class T>
bool ReadOptional(const json& j, const char* key, LoadContext& ctx, T& out) {
  if (!j.contains(key)) return false;
  LoadContext::Step step(ctx, key);
  FieldTraits<T>::Read(out, j[key], ctx);
  return true;
}

const ClassInfo& ComponentClass(const json& j, LoadContext& ctx) {
  if (!j.contains("class") || !j["class"].is_string()) ctx.Fail("a component needs a \"class\" name");
  const std::string name = j["class"].get<std::string>();
  const ClassInfo* info = ClassRegistry::Global().Find(name);
  if (!info) ctx.Fail("class", "unknown class '" + name + "'");
  if (!info->IsComponent()) ctx.Fail("class", "'" + name + "' is not a component class");
  if (!info->create) ctx.Fail("class", "'" + name + "' is abstract and cannot be placed");
  return *info;
}

// What a component description and an override both set: "enabled" and "fields".
// The class's checks wait until the references of the whole file resolve; deferred work runs in
// the order it was deferred.
void DeferChecks(Trackable& object, const ClassInfo& info, LoadContext& ctx) {
  if (!info.HasChecks()) return;
  LoadContext::Step step(ctx, "fields");
  ctx.Defer([&object, &info](LoadContext& at) { info.RunChecks(object, at); });
}

void ReadComponentBody(Component& c, const ClassInfo& info, const json& j, LoadContext& ctx) {
  bool enabled = true;
  if (ReadOptional(j, "enabled", ctx, enabled)) c.SetEnabled(enabled);
  if (j.contains("fields")) {
    LoadContext::Step step(ctx, "fields");
    ReadFields(c, info, j["fields"], ctx);
  }
  // After the fields, so that the references they defer resolve before the checks run.
  DeferChecks(c, info, ctx);
}

void ReadTransform(Object& o, const json& j, LoadContext& ctx) {
  Transform& t = o.transform();
  Vec3 position;
  if (ReadOptional(j, "position", ctx, position)) t.SetLocalPosition(position);
  Quat rotation;
  if (ReadOptional(j, "rotation", ctx, rotation)) t.SetLocalRotation(rotation);
  if (!j.contains("scale")) return;
  // One number scales evenly.
  Vec3 scale{1.f};
  if (j["scale"].is_number()) {
    float k = 1.f;
    ReadOptional(j, "scale", ctx, k);
    scale = Vec3(k);
  } else {
    ReadOptional(j, "scale", ctx, scale);
  }
  t.SetLocalScale(scale);
}

void ReadObjectHeader(Object& o, const json& j, LoadContext& ctx) {
  std::string text;
  if (ReadOptional(j, "name", ctx, text)) o.SetName(text);
  if (ReadOptional(j, "tag", ctx, text)) o.SetTag(text);
  if (j.contains("layer")) {
    LoadContext::Step step(ctx, "layer");
    int layer = 0;
    if (j["layer"].is_string()) {
      layer = LayerMask::NameToLayer(j["layer"].get<std::string>());
      if (layer < 0) ctx.Fail("no layer is named \"" + j["layer"].get<std::string>() + "\"");
    } else {
      FieldTraits<int>::Read(layer, j["layer"], ctx);
      if (layer < 0 || layer > 31) ctx.Fail("a layer is 0 to 31");
    }
    o.SetLayer(layer);
  }
  ReadTransform(o, j, ctx);
}

void ReadActive(Object& o, const json& j, LoadContext& ctx) {
  bool active = true;
  if (ReadOptional(j, "active", ctx, active)) o.SetActive(active);
}

// Levels of objects in a tree (1 for a lone object), walked without recursion.
int Height(const Object& root) {
  int height = 0;
  std::vector<std::pair<const Object*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    const auto [o, level] = stack.back();
    stack.pop_back();
    height = std::max(height, level);
    for (const Object* c : o->children()) stack.emplace_back(c, level + 1);
  }
  return height;
}

}  // namespace

// Reads object trees into a scene: inline objects with components and children, or copies of
// templates with overrides. Depth counts the levels of objects above the one being read.
class Content::Loader {
 public:
  Loader(Content& content, Scene& scene, LoadContext& ctx) : content_(content), scene_(scene), ctx_(ctx) {}

  Object& ReadObject(const json& j, Object* parent, int depth = 0) {
    if (!j.is_object()) ctx_.Fail("expected an object description, found " + JsonKind(j));
    if (j.contains("copy")) return ReadCopy(j, parent, depth);
    CheckKeys(j,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "parent"},
              ctx_, "an object");
    if (!j.contains("name") || !j["name"].is_string()) ctx_.Fail("an object needs a \"name\"");
    CheckDepth(depth + 1);
    Object& o = scene_.CreateObject(j["name"].get<std::string>());
    if (parent) o.SetParent(parent, false);
    if (onRoot_ && !parent) onRoot_(o);
    ReadObjectHeader(o, j, ctx_);
    ReadComponents(o, j);
    ReadChildren(o, j, ChildPlace::Root, depth + 1);
    ReadActive(o, j, ctx_);
    return o;
  }

  std::function<void(Object&)> onRoot_;

 private:
  // Where the objects of a "children" list go: under the object, or (for a copy) under the part
  // that a child's "parent" path names.
  enum class ChildPlace { Root, RootOrNamedPart };

  void CheckDepth(int levels) const {
    if (levels > kMaxObjectDepth)
      ctx_.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels, copies included");
  }

  void ReadComponents(Object& o, const json& j) {
    if (!j.contains("components")) return;
    LoadContext::Step step(ctx_, "components");
    const json& comps = j["components"];
    if (!comps.is_array()) ctx_.Fail("expected an array of components, found " + JsonKind(comps));
    for (std::size_t i = 0; i < comps.size(); ++i) {
      LoadContext::Step at(ctx_, i);
      ReadComponent(o, comps[i]);
    }
  }

  void ReadChildren(Object& o, const json& j, ChildPlace place, int depth) {
    if (!j.contains("children")) return;
    LoadContext::Step step(ctx_, "children");
    const json& kids = j["children"];
    if (!kids.is_array()) ctx_.Fail("expected an array of objects, found " + JsonKind(kids));
    for (std::size_t i = 0; i < kids.size(); ++i) {
      LoadContext::Step at(ctx_, i);
      Object* under = &o;
      if (place == ChildPlace::RootOrNamedPart && kids[i].is_object() && kids[i].contains("parent")) {
        LoadContext::Step p(ctx_, "parent");
        if (!kids[i]["parent"].is_string()) ctx_.Fail("expected the path of a part of the copy");
        const std::string path = kids[i]["parent"].get<std::string>();
        under = path.empty() ? &o : o.FindChild(path);
        if (!under) ctx_.Fail("the copy has no part '" + path + "'");
      }
      ReadObject(kids[i], under, depth);
    }
  }

  void ReadComponent(Object& o, const json& j) {
    if (!j.is_object()) ctx_.Fail("expected a component description, found " + JsonKind(j));
    CheckKeys(j, {"class", "enabled", "fields"}, ctx_, "a component");
    const ClassInfo& info = ComponentClass(j, ctx_);
    std::unique_ptr<Trackable> made = info.create();
    Component& c = o.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    ReadComponentBody(c, info, j, ctx_);
  }

  Object& ReadCopy(const json& j, Object* parent, int depth) {
    CheckKeys(j,
              {"copy", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "components",
               "children", "parent"},
              ctx_, "a copy");
    Object* original = nullptr;
    {
      LoadContext::Step step(ctx_, "copy");
      if (!j["copy"].is_string()) ctx_.Fail("expected a template name, found " + JsonKind(j["copy"]));
      ctx_.containing = true;
      original = content_.BuildTemplate(j["copy"].get<std::string>(), &ctx_);
      ctx_.containing = false;
      CheckDepth(depth + content_.templateHeights_.at(original));
    }
    Object& o = InstantiateInto(scene_, *original, parent);
    if (onRoot_ && !parent) onRoot_(o);
    ReadObjectHeader(o, j, ctx_);
    if (j.contains("overrides")) {
      LoadContext::Step step(ctx_, "overrides");
      const json& list = j["overrides"];
      if (!list.is_array()) ctx_.Fail("expected an array of overrides, found " + JsonKind(list));
      for (std::size_t i = 0; i < list.size(); ++i) {
        LoadContext::Step at(ctx_, i);
        ReadOverride(o, list[i]);
      }
    }
    // What the place adds to its copy: components on the copy's root, and objects under the root
    // or, with "parent", under one of the copy's parts (a tool in a model's hand).
    ReadComponents(o, j);
    ReadChildren(o, j, ChildPlace::RootOrNamedPart, depth + content_.templateHeights_.at(original));
    ReadActive(o, j, ctx_);
    return o;
  }

  void ReadOverride(Object& root, const json& j) {
    if (!j.is_object()) ctx_.Fail("expected an override, found " + JsonKind(j));
    CheckKeys(j, {"object", "component", "enabled", "fields"}, ctx_, "an override");
    Object* target = &root;
    if (j.contains("object")) {
      if (!j["object"].is_string()) ctx_.Fail("object", "expected a path inside the copy");
      const std::string path = j["object"].get<std::string>();
      target = path.empty() ? &root : root.FindChild(path);
      if (!target) ctx_.Fail("object", "the copy has no part '" + path + "'");
    }
    if (!j.contains("component") || !j["component"].is_string()) ctx_.Fail("an override names its \"component\"");
    const std::string cls = j["component"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Global().Find(cls);
    if (!info || !info->IsComponent()) ctx_.Fail("component", "unknown component class '" + cls + "'");
    Component* comp = nullptr;
    for (const auto& c : target->components())
      if (const ClassInfo* ci = ClassRegistry::Global().ClassOf(*c); ci && ci->IsA(*info)) {
        comp = c.get();
        break;
      }
    if (!comp) ctx_.Fail("component", "'" + target->name() + "' has no " + cls);
    ReadComponentBody(*comp, *ClassRegistry::Global().ClassOf(*comp), j, ctx_);
  }

  Content& content_;
  Scene& scene_;
  LoadContext& ctx_;
};

Content::Content(Runtime& runtime, AssetRegistry& assets, std::string folderName)
    : runtime_(runtime),
      assets_(assets),
      folderName_(std::move(folderName)),
      holder_(runtime.NewScene("Templates", -1)) {
  holder_->SetHoldsTemplates(true);
}

Content::~Content() = default;

std::string Content::Shown(const std::filesystem::path& relative) const {
  return folderName_ + "/" + relative.generic_string();
}

Object* Content::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;
  // Templates are built on first use; a lookup from a reference may come before that.
  return const_cast<Content*>(this)->BuildTemplate(name, nullptr);
}

Object* Content::BuildTemplate(std::string_view name, LoadContext* from) {
  // A copy of a template that is still being built means the template contains itself; a mere
  // reference to it is fine.
  const bool inProgress = std::find(building_.begin(), building_.end(), name) != building_.end();
  if (inProgress && from && from->containing) from->Fail("template '" + std::string(name) + "' contains itself");
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  if (inProgress) return nullptr;
  auto file = templateFiles_.find(name);
  if (file == templateFiles_.end()) {
    if (from) from->Fail("no template '" + std::string(name) + "'");
    return nullptr;
  }
  // Templates that copy templates are built inside each other's build; a chain past the object
  // depth would only be refused later, after using the stack for it.
  if (from && building_.size() >= static_cast<std::size_t>(kMaxObjectDepth))
    from->Fail("templates copy each other more than " + std::to_string(kMaxObjectDepth) + " deep");
  building_.emplace_back(name);
  Object* root = nullptr;
  TemplateScope scope(root, [this](std::string_view n) { return FindTemplate(n); });
  LoadContext ctx(file->second.file, &assets_, &scope);
  Loader loader(*this, *holder_, ctx);
  loader.onRoot_ = [&](Object& o) {
    root = &o;
    templates_.emplace(std::string(name), &o);
  };
  json tree = file->second.json;
  if (tree.is_object() && !tree.contains("name") && !tree.contains("copy")) tree["name"] = std::string(name);
  loader.ReadObject(tree, nullptr);
  ctx.RunDeferred();
  building_.pop_back();
  templateHeights_[root] = Height(*root);
  return root;
}

void Content::BuildScene(std::string_view name, Scene& scene) const {
  auto file = sceneFiles_.find(name);
  if (file == sceneFiles_.end())
    throw ContentError(Shown("scenes/build.json"), "", "no scene '" + std::string(name) + "'");
  SceneScope scope(scene, *this);
  LoadContext ctx(file->second.file, &assets_, &scope);
  const json& j = file->second.json;
  if (!j.is_object()) ctx.Fail("expected a scene object, found " + JsonKind(j));
  CheckKeys(j, {"objects"}, ctx, "a scene");
  if (!j.contains("objects")) return;
  LoadContext::Step step(ctx, "objects");
  const json& list = j["objects"];
  if (!list.is_array()) ctx.Fail("expected an array of objects, found " + JsonKind(list));
  Loader loader(const_cast<Content&>(*this), scene, ctx);
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Step at(ctx, i);
    Object* parent = nullptr;
    if (list[i].is_object() && list[i].contains("parent")) {
      LoadContext::Step p(ctx, "parent");
      if (!list[i]["parent"].is_string()) ctx.Fail("expected the path of an earlier object");
      parent = scope.FindObject(list[i]["parent"].get<std::string>());
      if (!parent) ctx.Fail("no object '" + list[i]["parent"].get<std::string>() + "' before this one");
    }
    int depth = 0;
    for (const Object* p = parent; p; p = p->parent()) ++depth;
    loader.ReadObject(list[i], parent, depth);
  }
  ctx.RunDeferred();
}

std::vector<std::string> Content::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : templateFiles_) names.push_back(name);
  return names;
}

std::vector<SceneEntry> Content::SceneEntries() const {
  std::vector<SceneEntry> out;
  for (const std::string& name : buildList_)
    out.push_back({name, [this, name](Scene& scene) { BuildScene(name, scene); }});
  return out;
}

namespace {

// Threads that read the content files at most, the loading one included.
constexpr std::size_t kReadThreads = 8;

// The .json files of the folder in a stable order (sorted by path). A link must lead to a file
// inside the folder: content never reads what lies outside it.
std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& dir, const std::string& folderName) {
  namespace fs = std::filesystem;
  const fs::path inside = fs::weakly_canonical(dir);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_symlink()) {
      const fs::path target = fs::weakly_canonical(entry.path());
      const fs::path rel = target.lexically_relative(inside);
      if (rel.empty() || *rel.begin() == "..")
        throw ContentError(folderName + "/" + entry.path().lexically_relative(dir).generic_string(), "",
                           "is a link to " + target.string() + ", outside the content folder");
    }
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Reads and parses the files on a few threads (parsing is most of loading the content); the
// result is the same as one after the other, and so is the error: the first file in order that
// fails is the one reported.
std::vector<json> ReadJsonFiles(const std::vector<std::filesystem::path>& files,
                                const std::vector<std::string>& shown) {
  std::vector<json> parsed(files.size());
  std::vector<std::exception_ptr> failed(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      try {
        parsed[i] = ReadJsonFile(files[i], shown[i]);
      } catch (...) {
        failed[i] = std::current_exception();
      }
    }
  };
  const std::size_t helpers = std::min<std::size_t>(
      {files.size() / 8, kReadThreads - 1, std::max(1u, std::thread::hardware_concurrency()) - 1});
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
  return parsed;
}

}  // namespace

std::unique_ptr<Content> Content::Load(const std::filesystem::path& dir, Runtime& runtime, AssetRegistry& assets) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(dir)) throw ContentError(dir.string(), "", "is not a content folder");
  const fs::path name = dir.filename().empty() ? dir.parent_path().filename() : dir.filename();
  std::unique_ptr<Content> content(new Content(runtime, assets, name.string()));

  const std::vector<fs::path> files = ContentFiles(dir, content->folderName_);
  std::vector<fs::path> relative;
  std::vector<std::string> shown;
  for (const fs::path& path : files) {
    relative.push_back(path.lexically_relative(dir));
    shown.push_back(content->Shown(relative.back()));
  }
  std::vector<json> parsed = ReadJsonFiles(files, shown);
  std::vector<AssetEntry> entries;
  for (std::size_t i = 0; i < files.size(); ++i) content->Sort(relative[i], std::move(parsed[i]), entries);
  content->ReadAssetFields(entries);
  for (const auto& [templateName, file] : content->templateFiles_) content->BuildTemplate(templateName, nullptr);
  content->CheckBuildList();
  content->CheckScenes();
  return content;
}

// Puts a file's JSON where its place in the folder says: the build list, a scene, a template or
// data assets (created now, their fields read later).
void Content::Sort(const std::filesystem::path& relative, json j, std::vector<AssetEntry>& entries) {
  const std::string shown = Shown(relative);
  const std::string top = relative.begin()->string();
  const std::string name = relative.stem().string();
  if (top == "scenes" && relative == std::filesystem::path("scenes/build.json")) {
    ReadBuildList(shown, j);
  } else if (top == "scenes" || top == "templates") {
    auto& files = top == "scenes" ? sceneFiles_ : templateFiles_;
    const char* kind = top == "scenes" ? "scene" : "template";
    if (auto it = files.find(name); it != files.end())
      throw ContentError(shown, "", std::string("a ") + kind + " named '" + name + "' is also in " + it->second.file);
    files[name] = {shown, std::move(j)};
  } else {
    CreateAssets(shown, std::move(j), entries);
  }
}

void Content::ReadBuildList(const std::string& shown, const json& j) {
  LoadContext ctx(shown, &assets_);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) ctx.Fail("expected {\"scenes\": [names]}");
  LoadContext::Step step(ctx, "scenes");
  if (j["scenes"].empty()) ctx.Fail("the build lists no scene");
  for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
    LoadContext::Step at(ctx, i);
    if (!j["scenes"][i].is_string()) ctx.Fail("expected a scene name");
    buildList_.push_back(j["scenes"][i].get<std::string>());
  }
  hasBuildList_ = true;
}

// Data assets: one object, or an array of them; each is created now under its id.
void Content::CreateAssets(const std::string& shown, json j, std::vector<AssetEntry>& entries) {
  const bool many = j.is_array();
  const std::size_t count = many ? j.size() : 1;
  for (std::size_t i = 0; i < count; ++i) {
    json& a = many ? j[i] : j;
    LoadContext ctx(shown, &assets_);
    std::optional<LoadContext::Step> at;
    if (many) at.emplace(ctx, i);
    if (!a.is_object()) ctx.Fail("expected a data asset {\"class\", \"id\", \"fields\"}, found " + JsonKind(a));
    CheckKeys(a, {"class", "id", "fields"}, ctx, "a data asset");
    if (!a.contains("class") || !a["class"].is_string()) ctx.Fail("a data asset needs a \"class\" name");
    if (!a.contains("id") || !a["id"].is_string()) ctx.Fail("a data asset needs an \"id\" (its resource path)");
    const std::string cls = a["class"].get<std::string>();
    const std::string id = a["id"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Global().Find(cls);
    if (!info) ctx.Fail("class", "unknown class '" + cls + "'");
    if (!info->IsDataAsset()) ctx.Fail("class", "'" + cls + "' is not a data asset class");
    if (!info->create) ctx.Fail("class", "'" + cls + "' is abstract");
    if (auto it = assetFiles_.find(id); it != assetFiles_.end())
      ctx.Fail("id", "the id '" + id + "' is taken already by " + it->second);
    assetFiles_[id] = shown;
    std::unique_ptr<Trackable> made = info->create();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) ctx.Fail("class", "'" + cls + "' does not make a data asset");
    made.release();
    assets_.Add(id, std::unique_ptr<DataAsset>(asset));
    entries.push_back({shown, many ? i : std::string::npos, std::move(a), asset});
  }
}

// Fields last, so that assets may refer to each other and to templates in any order.
void Content::ReadAssetFields(std::vector<AssetEntry>& entries) {
  for (AssetEntry& e : entries) {
    Object* none = nullptr;
    TemplateScope scope(none, [this](std::string_view n) { return FindTemplate(n); });
    LoadContext ctx(e.file, &assets_, &scope);
    std::optional<LoadContext::Step> at;
    if (e.index != std::string::npos) at.emplace(ctx, e.index);
    const ClassInfo& info = *ClassRegistry::Global().ClassOf(*e.asset);
    if (e.data.contains("fields")) {
      LoadContext::Step step(ctx, "fields");
      ReadFields(*e.asset, info, e.data["fields"], ctx);
    }
    DeferChecks(*e.asset, info, ctx);
    ctx.RunDeferred();
  }
}

void Content::RequireBuildList() const {
  if (!hasBuildList_)
    throw ContentError(Shown("scenes/build.json"), "", "is missing: it lists the scenes of the build");
}

void Content::CheckBuildList() const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (!sceneFiles_.count(buildList_[i]))
      throw ContentError(Shown("scenes/build.json"), "/scenes/" + std::to_string(i),
                         "no scene file scenes/" + buildList_[i] + ".json");
}

// Every scene is checked by building it once into a scene that never runs.
void Content::CheckScenes() {
  for (const auto& [name, file] : sceneFiles_) {
    std::unique_ptr<Scene> check = runtime_.NewScene(name, -1);
    BuildScene(name, *check);
  }
}

}  // namespace engine
