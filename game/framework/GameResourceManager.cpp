#include "game/framework/GameResourceManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/ClassRegistry.h"
#include "game/framework/Cash.h"
#include "game/framework/LevelNumber.h"

namespace game {

GameResourceManager* GameResourceManager::Instance = nullptr;

GameResource<>* GameResourceManager::FindEventByType(std::type_index type) {
  if (!Instance) return nullptr;
  for (const auto& r : Instance->dataSources)
    if (GameResource<>* resource = r.get(); resource && std::type_index(typeid(*resource)) == type) return resource;
  return nullptr;
}

// Instance is set first so that a resource starting up can find itself through the manager. The
// sort is stable: resources with equal InitOrder start in declaration order (cash, then level).
void GameResourceManager::Awake() {
  Instance = this;
  dataSources.clear();
  if (cash) dataSources.emplace_back(cash.get());
  if (levelNumber) dataSources.emplace_back(levelNumber.get());
  std::stable_sort(dataSources.begin(), dataSources.end(),
                   [](const auto& a, const auto& b) { return a->InitOrder < b->InitOrder; });
  for (const auto& r : dataSources)
    if (r) r->OnAwake();
}

// The resources outlive the scene; their listeners belong to the scene's components, which register
// again in the next scene.
void GameResourceManager::OnDestroy() {
  for (const auto& r : dataSources)
    if (r) r->ClearEvents();
  if (Instance == this) Instance = nullptr;
}

void GameResourceManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameResourceManager>("GameResourceManager")
      .Fields("cash", &GameResourceManager::cash, "levelNumber", &GameResourceManager::levelNumber);
}

}  // namespace game
