/*
 * Turns a folder of JSON files into registered data assets, template objects kept in a holder
 * scene, and scenes built on request. Load sorts the parsed files by their top folder, creates the
 * assets, reads their fields, builds the templates, then builds the scenes as a check; the order
 * matters because later steps look up what earlier ones made. Loader walks one object tree and
 * calls back into BuildTemplate wherever it meets a copy, so templates are built on demand and
 * kept in templates_. Each file is read with its own LoadContext, which carries the file name, the
 * current JSON path and a scope that resolves names to objects. The code after a ctx.Fail call
 * relies on it not returning.
 */
#include "engine/assets/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Copy.h"
#include "engine/assets/Fields.h"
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
  // Keeps references only, so the scene and the content must outlive the scope.
  SceneScope(const Scene& scene, const Content& content) : scene_(scene), content_(content) {}
  Object* FindObject(std::string_view path) const override {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return scene_.Find(path, true);
    // Several roots may share a name, so the search goes on to the next root when one lacks the
    // rest of the path. For "Island/Pot_1", each root named "Island" is asked for "Pot_1" and the
    // first hit wins.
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
  // The root is held as a reference to the caller's pointer, because it is still null when the
  // scope is made. BuildTemplate fills that pointer during reading, and the scope sees the change.
  TemplateScope(Object*& root, std::function<Object*(std::string_view)> templates)
      : root_(root), templates_(std::move(templates)) {}
  Object* FindObject(std::string_view path) const override {
    // Null until the template's root exists, and for the whole read of a data asset, which has no
    // parts to find.
    if (!root_) return nullptr;
    if (path.empty() || path == ".") return root_;
    return root_->FindChild(path);
  }
  Object* FindTemplate(std::string_view name) const override { return templates_(name); }

 private:
  Object*& root_;
  std::function<Object*(std::string_view)> templates_;
};

// Reads the whole file before parsing; a file that cannot be opened and one that cannot be parsed
// both end in a ContentError with an empty JSON path.
json ReadJsonFile(const std::filesystem::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shown, "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return json::parse(text.str());
  } catch (const json::parse_error& e) {
    // nlohmann's message names the line and column; keep just that part.
    std::string what = e.what();
    const auto colon = what.find(": ");
    throw ContentError(shown, "", "broken JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2)));
  }
}

// Refuses a key outside the allowed list, so that a misspelled optional key stops the load instead
// of being ignored. Callers make sure that j is an object first.
void CheckKeys(const json& j, std::initializer_list<const char*> allowed, LoadContext& ctx, const char* what) {
  for (const auto& item : j.items())
    if (const std::string& key = item.key();
        std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      ctx.Fail(key, "unknown key '" + key + "' in " + what);
}

// Finds the class of a component description and checks that it can be made. The caller may
// therefore call create and cast the result to Component without testing again.
const ClassInfo& ComponentClass(const json& j, LoadContext& ctx) {
  if (!j.contains("class") || !j["class"].is_string()) ctx.Fail("a component needs a \"class\" name");
  const std::string name = j["class"].get<std::string>();
  const ClassInfo* info = ClassRegistry::Global().Find(name);
  if (!info) ctx.Fail("class", "unknown class '" + name + "'");
  if (!info->IsComponent()) ctx.Fail("class", "'" + name + "' is not a component class");
  if (!info->create) ctx.Fail("class", "'" + name + "' is abstract and cannot be placed");
  return *info;
}

// Sets only the parts of the local transform that the JSON gives. For a copy, a missing key leaves
// what came from the template.
void ReadTransform(Object& o, const json& j, LoadContext& ctx) {
  Transform& t = o.transform();
  if (j.contains("position")) {
    // The step adds the key to the JSON path until the end of the block, so a bad value is
    // reported at its own place.
    LoadContext::Step step(ctx, "position");
    Vec3 p;
    FieldTraits<Vec3>::Read(p, j["position"], ctx);
    t.SetLocalPosition(p);
  }
  if (j.contains("rotation")) {
    LoadContext::Step step(ctx, "rotation");
    Quat r;
    FieldTraits<Quat>::Read(r, j["rotation"], ctx);
    t.SetLocalRotation(r);
  }
  if (j.contains("scale")) {
    LoadContext::Step step(ctx, "scale");
    // A single number scales all three axes alike: 2 is read as (2, 2, 2), while an array goes
    // through the Vec3 reader.
    Vec3 s{1.f};
    if (j["scale"].is_number()) {
      float k = 1.f;
      FieldTraits<float>::Read(k, j["scale"], ctx);
      s = Vec3(k);
    } else {
      FieldTraits<Vec3>::Read(s, j["scale"], ctx);
    }
    t.SetLocalScale(s);
  }
}

// Shared by inline objects and copies. Keys that are absent change nothing, which lets a copy
// override just the name, tag, layer or transform parts it mentions.
void ReadObjectHeader(Object& o, const json& j, LoadContext& ctx) {
  if (j.contains("name")) {
    LoadContext::Step step(ctx, "name");
    std::string n;
    FieldTraits<std::string>::Read(n, j["name"], ctx);
    o.SetName(n);
  }
  if (j.contains("tag")) {
    LoadContext::Step step(ctx, "tag");
    std::string tag;
    FieldTraits<std::string>::Read(tag, j["tag"], ctx);
    o.SetTag(tag);
  }
  if (j.contains("layer")) {
    LoadContext::Step step(ctx, "layer");
    int layer = 0;
    // A layer is given by name or by number. An unknown name comes back negative from NameToLayer
    // and is refused, as is a number outside 0 to 31.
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

// Both ReadObject and ReadCopy call this last, when the components and children are already
// attached.
void ReadActive(Object& o, const json& j, LoadContext& ctx) {
  if (!j.contains("active")) return;
  LoadContext::Step step(ctx, "active");
  bool active = true;
  FieldTraits<bool>::Read(active, j["active"], ctx);
  o.SetActive(active);
}

}  // namespace

// Reads object trees into a scene: inline objects with components and children, or copies of
// templates with overrides.
class Content::Loader {
 public:
  Loader(Content& content, Scene& scene, LoadContext& ctx) : content_(content), scene_(scene), ctx_(ctx) {}

  // Creates one object and, through ReadChildren, everything below it. A "copy" key hands the
  // description to ReadCopy, which has its own set of allowed keys. "parent" passes the key check
  // here because BuildScene, or ReadChildren for a copy, has already resolved it into the parent
  // argument.
  Object& ReadObject(const json& j, Object* parent) {
    if (!j.is_object()) ctx_.Fail("expected an object description, found " + JsonKind(j));
    if (j.contains("copy")) return ReadCopy(j, parent);
    CheckKeys(j, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "parent"},
              ctx_, "an object");
    if (!j.contains("name") || !j["name"].is_string()) ctx_.Fail("an object needs a \"name\"");
    Object& o = scene_.CreateObject(j["name"].get<std::string>());
    // The parent is set before the header is read, so the position, rotation and scale that follow
    // are local to it.
    if (parent) o.SetParent(parent, false);
    // Announced before components and children are read, so that a template's root can already be
    // found by references inside its own tree.
    if (onRoot_ && !parent) onRoot_(o);
    ReadObjectHeader(o, j, ctx_);
    ReadComponents(o, j);
    ReadChildren(o, j, ChildPlace::Root);
    ReadActive(o, j, ctx_);
    return o;
  }

  // Called with each object made without a parent. BuildTemplate sets it to learn the root early;
  // BuildScene leaves it empty, hence the test before each call.
  std::function<void(Object&)> onRoot_;

 private:
  // Where the objects of a "children" list go: under the object, or (for a copy) under the part
  // that a child's "parent" path names.
  enum class ChildPlace { Root, RootOrNamedPart };

  // Attaches the listed components in order. The two steps make an error in the third one point
  // below "components/2".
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

  // Reads the listed objects in order and recurses through ReadObject. Only a copy's own list may
  // send a child to a deeper part with "parent"; an empty path there means the copy's root.
  void ReadChildren(Object& o, const json& j, ChildPlace place) {
    if (!j.contains("children")) return;
    LoadContext::Step step(ctx_, "children");
    const json& kids = j["children"];
    if (!kids.is_array()) ctx_.Fail("expected an array of objects, found " + JsonKind(kids));
    for (std::size_t i = 0; i < kids.size(); ++i) {
      LoadContext::Step at(ctx_, i);
      Object* under = &o;
      if (place == ChildPlace::RootOrNamedPart && kids[i].is_object() && kids[i].contains("parent")) {
        // This step ends with the block, so errors inside the child itself are not reported under
        // "parent".
        LoadContext::Step p(ctx_, "parent");
        if (!kids[i]["parent"].is_string()) ctx_.Fail("expected the path of a part of the copy");
        const std::string path = kids[i]["parent"].get<std::string>();
        // The path starts at the copy's root, not at the scene, so it stays valid wherever the
        // copy is placed.
        under = path.empty() ? &o : o.FindChild(path);
        if (!under) ctx_.Fail("the copy has no part '" + path + "'");
      }
      ReadObject(kids[i], under);
    }
  }

  void ReadComponent(Object& o, const json& j) {
    if (!j.is_object()) ctx_.Fail("expected a component description, found " + JsonKind(j));
    CheckKeys(j, {"class", "enabled", "fields"}, ctx_, "a component");
    const ClassInfo& info = ComponentClass(j, ctx_);
    std::unique_ptr<Trackable> made = info.create();
    // Ownership passes from the Trackable pointer to a Component pointer and on to the object. The
    // static cast holds because ComponentClass has accepted only component classes. From here on
    // the object owns the component, and c is just a reference for setting it up.
    Component& c = o.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    if (j.contains("enabled")) {
      LoadContext::Step step(ctx_, "enabled");
      bool enabled = true;
      FieldTraits<bool>::Read(enabled, j["enabled"], ctx_);
      c.SetEnabled(enabled);
    }
    if (j.contains("fields")) {
      LoadContext::Step step(ctx_, "fields");
      ReadFields(c, info, j["fields"], ctx_);
    }
  }

  // Places a copy of a template, then applies the differences in a fixed order: header, overrides,
  // added components, added children, active state. Overrides come before the additions, so they
  // are matched against the components that the template supplied.
  Object& ReadCopy(const json& j, Object* parent) {
    CheckKeys(j,
              {"copy", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "components",
               "children", "parent"},
              ctx_, "a copy");
    Object* original = nullptr;
    {
      LoadContext::Step step(ctx_, "copy");
      if (!j["copy"].is_string()) ctx_.Fail("expected a template name, found " + JsonKind(j["copy"]));
      // Tells BuildTemplate that this lookup puts the template inside the one being read. The same
      // lookup made for a mere reference leaves the flag unset and may point back to an unfinished
      // template.
      ctx_.containing = true;
      // Builds the template now if no one has needed it yet. With a context passed in, an unknown
      // name fails there instead of giving nullptr, so the result can be dereferenced below.
      original = content_.BuildTemplate(j["copy"].get<std::string>(), &ctx_);
      ctx_.containing = false;
    }
    Object& o = InstantiateInto(scene_, *original, parent);
    if (onRoot_ && !parent) onRoot_(o);
    ReadObjectHeader(o, j, ctx_);
    if (j.contains("overrides")) {
      LoadContext::Step step(ctx_, "overrides");
      const json& list = j["overrides"];
      if (!list.is_array()) ctx_.Fail("expected an array of overrides, found " + JsonKind(list));
      // Applied in list order, so when two overrides set the same field the later one stands.
      for (std::size_t i = 0; i < list.size(); ++i) {
        LoadContext::Step at(ctx_, i);
        ReadOverride(o, list[i]);
      }
    }
    // What the place adds to its copy: components on the copy's root, and objects under the root
    // or, with "parent", under one of the copy's parts (a tool in a model's hand).
    ReadComponents(o, j);
    ReadChildren(o, j, ChildPlace::RootOrNamedPart);
    ReadActive(o, j, ctx_);
    return o;
  }

  // Changes one existing component of the copy, on the root or on the part named by "object". It
  // adds nothing: a missing part or component is an error.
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
    // Takes the first component whose class is the named one or derives from it, so an override
    // may name a base class.
    for (const auto& c : target->components())
      if (const ClassInfo* ci = ClassRegistry::Global().ClassOf(*c); ci && ci->IsA(*info)) {
        comp = c.get();
        break;
      }
    if (!comp) ctx_.Fail("component", "'" + target->name() + "' has no " + cls);
    if (j.contains("enabled")) {
      LoadContext::Step step(ctx_, "enabled");
      bool enabled = true;
      FieldTraits<bool>::Read(enabled, j["enabled"], ctx_);
      comp->SetEnabled(enabled);
    }
    if (j.contains("fields")) {
      LoadContext::Step step(ctx_, "fields");
      // Uses the component's actual class, not the named one, so fields of a derived class can be
      // set even when the override names its base. The loop above has already shown that ClassOf
      // gives a result for it.
      ReadFields(*comp, *ClassRegistry::Global().ClassOf(*comp), j["fields"], ctx_);
    }
  }

  Content& content_;
  Scene& scene_;
  LoadContext& ctx_;
};

// The holder scene is marked as holding templates before any object is created in it.
Content::Content(Runtime& runtime, AssetRegistry& assets)
    : runtime_(runtime), assets_(assets), holder_(runtime.NewScene("Templates", -1)) {
  holder_->SetHoldsTemplates(true);
}

// Defined here because the header only forward-declares Scene, and deleting the holder scene needs
// the full type.
Content::~Content() = default;

// Gives nullptr for an unknown name, or for a template whose root has not been created yet. A
// first lookup may build the template, so it can also throw ContentError for a bad file.
Object* Content::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second;
  // Templates are built on first use; a lookup from a reference may come before that.
  return const_cast<Content*>(this)->BuildTemplate(name, nullptr);
}

// Returns the template's root, building it from its file the first time. The from argument is the
// context of the copy that asks, or nullptr for a plain lookup; it decides whether a missing
// template is an error or just nullptr.
Object* Content::BuildTemplate(std::string_view name, LoadContext* from) {
  // A copy of a template that is still being built means the template contains itself; a mere
  // reference to it is fine.
  const bool inProgress = std::find(building_.begin(), building_.end(), name) != building_.end();
  // Must come before the lookup in templates_, because an unfinished template is already listed
  // there once its root exists. If A copies B and B copies A, building_ holds A and B when A is
  // asked for again, and the load stops here instead of recursing without end.
  if (inProgress && from && from->containing) from->Fail("template '" + std::string(name) + "' contains itself");
  // May return a root whose tree is still being read. That is enough for a reference, which needs
  // only the pointer.
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  // In progress but with no root yet, as happens while the template that its root copies is being
  // built.
  if (inProgress) return nullptr;
  auto file = templateFiles_.find(name);
  if (file == templateFiles_.end()) {
    if (from) from->Fail("no template '" + std::string(name) + "'");
    return nullptr;
  }
  building_.emplace_back(name);
  // Declared before the scope and the callback, which both refer to this variable.
  Object* root = nullptr;
  TemplateScope scope(root, [this](std::string_view n) { return FindTemplate(n); });
  // A fresh context per template, so an error in a nested template names that template's file and
  // not the file that copies it.
  LoadContext ctx(file->second.file, &assets_, &scope);
  Loader loader(*this, *holder_, ctx);
  // Runs as soon as the root exists. Listing the root this early lets templates refer to each
  // other in a circle: a lookup from deeper down finds this entry instead of starting a second
  // build.
  loader.onRoot_ = [&](Object& o) {
    root = &o;
    templates_.emplace(std::string(name), &o);
  };
  // Works on a copy, since a name may be added and the stored JSON should stay as it was read.
  json tree = file->second.json;
  // An inline template may leave out its name and then takes the file's name: Pot.json without
  // "name" gives a root called "Pot". A template that is itself a copy is left alone, as a copy
  // needs no name.
  if (tree.is_object() && !tree.contains("name") && !tree.contains("copy")) tree["name"] = std::string(name);
  loader.ReadObject(tree, nullptr);
  // Deferred work waits until the whole tree exists, so that it can reach parts that come later in
  // the file.
  ctx.RunDeferred();
  building_.pop_back();
  return root;
}

// Fills the given scene from the stored JSON, which is only read, so the same scene can be built
// again and again: once as a check in Load and later through SceneEntries.
void Content::BuildScene(std::string_view name, Scene& scene) const {
  auto file = sceneFiles_.find(name);
  if (file == sceneFiles_.end()) throw ContentError("scenes/build.json", "", "no scene '" + std::string(name) + "'");
  SceneScope scope(scene, *this);
  LoadContext ctx(file->second.file, &assets_, &scope);
  const json& j = file->second.json;
  if (!j.is_object()) ctx.Fail("expected a scene object, found " + JsonKind(j));
  CheckKeys(j, {"objects"}, ctx, "a scene");
  // A scene without "objects" is valid and stays empty.
  if (!j.contains("objects")) return;
  LoadContext::Step step(ctx, "objects");
  const json& list = j["objects"];
  if (!list.is_array()) ctx.Fail("expected an array of objects, found " + JsonKind(list));
  // The loader needs a mutable Content because a copy in the scene may cause a template to be
  // built.
  Loader loader(const_cast<Content&>(*this), scene, ctx);
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Step at(ctx, i);
    Object* parent = nullptr;
    if (list[i].is_object() && list[i].contains("parent")) {
      LoadContext::Step p(ctx, "parent");
      if (!list[i]["parent"].is_string()) ctx.Fail("expected the path of an earlier object");
      // Objects are created in list order, so a parent can be found only if it stands earlier in
      // the list or inside an earlier object's tree.
      parent = scope.FindObject(list[i]["parent"].get<std::string>());
      if (!parent) ctx.Fail("no object '" + list[i]["parent"].get<std::string>() + "' before this one");
    }
    loader.ReadObject(list[i], parent);
  }
  // Run after the last object, while the scope is still alive, so deferred lookups can reach the
  // whole scene.
  ctx.RunDeferred();
}

// Keeps the order of the build list. Each builder holds its own copy of the name but a plain
// pointer to this Content, which must therefore outlive the entries.
std::vector<SceneEntry> Content::SceneEntries() const {
  std::vector<SceneEntry> out;
  for (const std::string& name : buildList_)
    out.push_back({name, [this, name](Scene& scene) { BuildScene(name, scene); }});
  return out;
}

std::unique_ptr<Content> Content::Load(const std::filesystem::path& dir, Runtime& runtime, AssetRegistry& assets) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(dir)) throw ContentError(dir.string(), "", "is not a content folder");
  // The constructor is private, so make_unique cannot call it. The pointer frees the half-loaded
  // content if a later step throws.
  std::unique_ptr<Content> content(new Content(runtime, assets));

  // Files in a stable order: sorted by their path inside the folder.
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no defined order. Sorting fixes the order in which assets are created
  // and decides which of two clashing files is reported.
  std::sort(files.begin(), files.end());

  // Remembers a created asset until its fields are read. The asset pointer does not own: the
  // registry received the object.
  struct AssetEntry {
    std::string file;
    std::size_t index;  // in the file's array, or npos
    nlohmann::json data;
    DataAsset* asset;
  };
  std::vector<AssetEntry> assetEntries;
  std::map<std::string, std::string> assetFiles;  // id -> file, for duplicate messages

  for (const fs::path& path : files) {
    const fs::path rel = fs::relative(path, dir);
    // A path ending in a slash has an empty file name, so the parent's name is used: both
    // "game/content" and "game/content/" show files as "content/...".
    const std::string shown = (dir.filename().empty() ? dir.parent_path().filename() : dir.filename()).string() + "/" +
                              rel.generic_string();
    // The first part of the relative path decides the kind: "scenes/levels/Beach.json" gives
    // "scenes". A file lying directly in the folder gives its own name and so counts as data
    // assets.
    const std::string top = rel.begin()->string();
    json j = ReadJsonFile(path, shown);
    if (top == "scenes") {
      if (rel.filename() == "build.json") {
        LoadContext ctx(shown, &assets);
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
          ctx.Fail("expected {\"scenes\": [names]}");
        LoadContext::Step step(ctx, "scenes");
        for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
          LoadContext::Step at(ctx, i);
          if (!j["scenes"][i].is_string()) ctx.Fail("expected a scene name");
          // Only the name is noted here; whether its scene file exists is checked after all files
          // have been sorted.
          content->buildList_.push_back(j["scenes"][i].get<std::string>());
        }
      } else {
        content->sceneFiles_[rel.stem().string()] = {shown, std::move(j)};
      }
      continue;
    }
    if (top == "templates") {
      const std::string name = rel.stem().string();
      // The name leaves out the subfolder, so a/Pot.json and b/Pot.json under templates would
      // clash and the second is refused.
      if (auto it = content->templateFiles_.find(name); it != content->templateFiles_.end())
        throw ContentError(shown, "", "a template named '" + name + "' is also in " + it->second.file);
      content->templateFiles_[name] = {shown, std::move(j)};
      continue;
    }
    // Data assets: one object, or an array of them.
    const bool many = j.is_array();
    // An empty array gives a count of 0 and so creates no assets.
    const std::size_t count = many ? j.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
      const json& a = many ? j[i] : j;
      LoadContext ctx(shown, &assets);
      // Optional, so that the index becomes part of the path only when the file holds an array.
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
      // The map spans the whole load, so this catches a repeated id within one array as well as
      // across files.
      if (auto it = assetFiles.find(id); it != assetFiles.end())
        ctx.Fail("id", "the id '" + id + "' is taken already by " + it->second);
      assetFiles[id] = shown;
      std::unique_ptr<Trackable> made = info->create();
      // Checked while made still owns the object, so a failure here frees it. Ownership is
      // released only after the cast has succeeded and then goes straight to the registry.
      auto* asset = dynamic_cast<DataAsset*>(made.get());
      if (!asset) ctx.Fail("class", "'" + cls + "' does not make a data asset");
      made.release();
      assets.Add(id, std::unique_ptr<DataAsset>(asset));
      // The JSON is copied because j ends with this file's turn in the loop, while the fields are
      // read after all files. npos marks a lone object, which has no index in its path.
      assetEntries.push_back({shown, many ? i : std::string::npos, a, asset});
    }
  }

  // Fields last, so that assets may refer to each other and to templates in any order.
  for (auto& e : assetEntries) {
    // An asset has no object tree, so object paths find nothing here, while template names still
    // resolve and may build the template on the spot.
    Object* none = nullptr;
    TemplateScope scope(none, [&](std::string_view n) { return content->FindTemplate(n); });
    LoadContext ctx(e.file, &assets, &scope);
    std::optional<LoadContext::Step> at;
    if (e.index != std::string::npos) at.emplace(ctx, e.index);
    // Without "fields" the asset keeps the values it was created with.
    if (e.data.contains("fields")) {
      LoadContext::Step step(ctx, "fields");
      ReadFields(*e.asset, *ClassRegistry::Global().ClassOf(*e.asset), e.data["fields"], ctx);
    }
    // Has to run within this turn of the loop, because the scope and the null root it refers to
    // are local to it.
    ctx.RunDeferred();
  }
  // Builds the templates that nothing has asked for yet, so that their errors show up at load.
  // Those already built return at once.
  for (const auto& [name, file] : content->templateFiles_) content->BuildTemplate(name, nullptr);

  // Every scene of the build must exist and build; a scene is checked by building it once into a
  // scene that never runs.
  for (std::size_t i = 0; i < content->buildList_.size(); ++i)
    if (!content->sceneFiles_.count(content->buildList_[i]))
      throw ContentError("scenes/build.json", "/scenes/" + std::to_string(i),
                         "no scene file scenes/" + content->buildList_[i] + ".json");
  // Covers all stored scene files, including those that the build list does not name. Each check
  // scene is destroyed at the end of its turn.
  for (const auto& [name, file] : content->sceneFiles_) {
    std::unique_ptr<Scene> check = runtime.NewScene(name, -1);
    content->BuildScene(name, *check);
  }
  return content;
}

}  // namespace engine
