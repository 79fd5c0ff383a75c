/*
 * Keeps the list of scenes by build index and replaces the active one on request. An asynchronous
 * request only fills a single pending slot; BeginFrame empties it, has LoadSceneNow build and
 * activate the scene, then marks the shared load done, which the requester sees by polling. The
 * manager registers itself with the runtime for its whole life, so the runtime must outlive it.
 */
#include "engine/platform/SceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Scene.h"

namespace engine {

namespace {
SceneManager* gCurrent = nullptr;
}

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
  gCurrent = this;
  runtime_.AddService(*this);
}

SceneManager::~SceneManager() {
  runtime_.RemoveService(*this);
  // A manager constructed later has already taken over gCurrent; the check keeps that one
  // reachable.
  if (gCurrent == this) gCurrent = nullptr;
}

SceneManager* SceneManager::Current() { return gCurrent; }

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) { scenes_ = std::move(scenes); }

const SceneEntry* SceneManager::Entry(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
  // The pointer aims into scenes_ and is valid only until SetBuildList replaces the list.
  return &scenes_[static_cast<std::size_t>(buildIndex)];
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  // With duplicate names the lowest index wins.
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!Entry(buildIndex)) {
    spdlog::error("scene manager: there is no scene of build index {} (the build has {})", buildIndex,
                  sceneCountInBuildSettings());
    return nullptr;
  }
  // A newer request replaces one that has not started yet; its operation never completes.
  pending_ = std::make_shared<SceneLoad>();
  pending_->buildIndex = buildIndex;
  return pending_;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    spdlog::error("scene manager: there is no scene named '{}' in the build", name);
    return nullptr;
  }
  return LoadSceneAsync(index);
}

void SceneManager::LoadSceneNow(int buildIndex) {
  const SceneEntry* entry = Entry(buildIndex);
  if (!entry) {
    spdlog::error("scene manager: there is no scene of build index {}", buildIndex);
    return;
  }
  std::unique_ptr<Scene> scene = runtime_.NewScene(entry->name, buildIndex);
  // An entry without a builder gives an empty scene.
  if (entry->build) entry->build(*scene);
  runtime_.ActivateScene(std::move(scene));
}

void SceneManager::BeginFrame() {
  if (!pending_) return;
  // Moving the request out first leaves the slot free, so a load requested while this scene is
  // being built is kept for the next BeginFrame.
  std::shared_ptr<SceneLoad> load = std::move(pending_);
  LoadSceneNow(load->buildIndex);
  load->isDone = true;
}

}  // namespace engine
