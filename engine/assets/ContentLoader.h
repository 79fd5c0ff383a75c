#pragma once
// The content folder: data assets, templates, scenes and the build list, loaded from JSON files.
//
// Layout: content/scenes/build.json lists the scenes of the build by name; content/scenes/NAME.json
// holds a scene; content/templates/**/NAME.json holds the template NAME; every other .json file
// holds a data asset (or an array of them). Loading is all or nothing: the first bad file stops
// it with a ContentError that names the file, the JSON path and the reason.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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

  // The template of that name, or nullptr. Templates never run: copies of them do.
  Object* FindTemplate(std::string_view name) const;
  const std::vector<std::string>& buildList() const { return buildList_; }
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
  class Loader;

  Content(Runtime& runtime, AssetRegistry& assets);
  Object* BuildTemplate(std::string_view name, class LoadContext* from);

  Runtime& runtime_;
  AssetRegistry& assets_;
  std::unique_ptr<Scene> holder_;
  std::map<std::string, FileJson, std::less<>> templateFiles_;
  std::map<std::string, Object*, std::less<>> templates_;
  std::vector<std::string> building_;
  std::map<std::string, FileJson, std::less<>> sceneFiles_;
  std::vector<std::string> buildList_;
};

}  // namespace engine
