#pragma once
// The content folder: data assets, templates, scenes and the build list, loaded from JSON files.
//
// Layout: content/scenes/build.json lists the scenes of the build by name; content/scenes/**/NAME.json
// holds the scene NAME; content/templates/**/NAME.json holds the template NAME; every other .json
// file holds a data asset (or an array of them). Names are unique within scenes and within
// templates. Loading is all or nothing: the first bad file stops it with a ContentError that names
// the file (as "content/..."), the JSON path and the reason.
//
// Loading runs in phases: list the files (links must stay inside the folder), sort each into the
// build list, scenes, templates or data assets (creating the assets), read the assets' fields
// (so that assets may refer to each other in any order), build every template, then check the
// build list and build every scene once.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/platform/SceneManager.h"

namespace engine {

class AssetRegistry;
class Object;
class Runtime;
class Scene;

class Content {
 public:
  ~Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  // Loads every file under dir: assets into the registry, templates into a holder scene of the
  // runtime; every scene is built once to check it. Throws ContentError.
  static std::unique_ptr<Content> Load(const std::filesystem::path& dir, Runtime& runtime, AssetRegistry& assets);

  // How deep content may nest: JSON values in one file, and objects in a scene or a template with
  // the templates it copies. Deeper content is refused rather than risking the stack.
  static constexpr int kMaxJsonDepth = 100;
  static constexpr int kMaxObjectDepth = 64;

  // The template of that name, or nullptr. Templates never run: copies of them do.
  Object* FindTemplate(std::string_view name) const;
  const std::vector<std::string>& buildList() const { return buildList_; }
  // Throws a ContentError when the folder has no build list (a folder of parts may have none; a
  // game needs one).
  void RequireBuildList() const;
  // The build list as scene entries whose builders make the scenes from their files.
  std::vector<SceneEntry> SceneEntries() const;
  // Fills a scene with the objects of the named scene file. Throws ContentError.
  void BuildScene(std::string_view name, Scene& scene) const;

  std::size_t templateCount() const { return templates_.size(); }
  // Every template's name, in name order.
  std::vector<std::string> TemplateNames() const;

 private:
  struct FileJson {
    std::string file;  // the path shown in messages
    nlohmann::json json;
  };
  // A data asset created from a file, whose fields are read once every asset exists.
  struct AssetEntry {
    std::string file;
    std::size_t index;  // in the file's array, or npos
    nlohmann::json data;
    DataAsset* asset;
  };
  class Loader;

  Content(Runtime& runtime, AssetRegistry& assets, std::string folderName);
  // "content/scenes/build.json" for a path inside the folder.
  std::string Shown(const std::filesystem::path& relative) const;
  void Sort(const std::filesystem::path& relative, nlohmann::json json, std::vector<AssetEntry>& entries);
  void ReadBuildList(const std::string& shown, const nlohmann::json& json);
  void CreateAssets(const std::string& shown, nlohmann::json json, std::vector<AssetEntry>& entries);
  void ReadAssetFields(std::vector<AssetEntry>& entries);
  void CheckBuildList() const;
  void CheckScenes();
  Object* BuildTemplate(std::string_view name, class LoadContext* from);

  Runtime& runtime_;
  AssetRegistry& assets_;
  std::string folderName_;
  std::map<std::string, std::string> assetFiles_;  // asset id -> the file that holds it
  std::map<const Object*, int> templateHeights_;   // levels of objects in each template
  std::unique_ptr<Scene> holder_;
  std::map<std::string, FileJson, std::less<>> templateFiles_;
  std::map<std::string, Object*, std::less<>> templates_;
  std::vector<std::string> building_;
  std::map<std::string, FileJson, std::less<>> sceneFiles_;
  std::vector<std::string> buildList_;
  bool hasBuildList_ = false;
};

}  // namespace engine
