#include "game/framework/SceneBoot.h"

#include "engine/platform/SceneManager.h"

namespace game {

void SceneBoot::Start() {
  if (auto* scenes = engine::SceneManager::Current()) scenes->LoadSceneAsync(loaderScene);
}

}  // namespace game
