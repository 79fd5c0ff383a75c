/*
 * Asks the current scene manager to load loaderScene asynchronously from Start, and does nothing
 * when there is none; content can replace the default index through the registered field.
 */
#include "game/framework/SceneBoot.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/SceneManager.h"

namespace game {

void SceneBoot::Start() {
  if (auto* scenes = engine::SceneManager::Current()) scenes->LoadSceneAsync(loaderScene);
}

void SceneBoot::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SceneBoot>("SceneBoot").Field("loaderScene", &SceneBoot::loaderScene);
}

}  // namespace game
