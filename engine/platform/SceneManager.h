#pragma once
// The scene manager: the build list of scenes and their loading, one load at a time, polled per frame.
//
// A load requested during a frame builds the new scene at the start of the next frame and then
// replaces the active scene; its operation reports done from then on. Objects kept across loads
// stay.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class Scene;

// Fills a scene that is being built: creates its objects and components.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

// Progress of one scene load.
struct SceneLoad {
  int buildIndex = -1;
  bool isDone = false;
};

class SceneManager final : public FrameService {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The manager of the running game; nullptr when none exists.
  static SceneManager* Current();

  void SetBuildList(std::vector<SceneEntry> scenes);
  int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
  const SceneEntry* Entry(int buildIndex) const;
  int BuildIndexOf(std::string_view name) const;

  // Requests a load by build index or name; an unknown scene is logged and gives nullptr.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int buildIndex);
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
  // Builds and activates a scene at once (start-up, tests); outside a frame only.
  void LoadSceneNow(int buildIndex);

  Scene& activeScene() const { return runtime_.activeScene(); }

  void BeginFrame() override;

 private:
  Runtime& runtime_;
  std::vector<SceneEntry> scenes_;
  std::shared_ptr<SceneLoad> pending_;
};

}  // namespace engine
