/*
 * Casts each listed asset to ILoadable, for loading at creation and again for each save; one that
 * fails the cast is passed over.
 */
#include "game/framework/LoadManager.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/ILoadable.h"
#include "game/framework/LevelLoad.h"

namespace game {

void LoadManager::Awake() {
  for (auto& asset : targetInventories)
    if (auto* loadable = dynamic_cast<ILoadable*>(asset.get())) loadable->Load();
  // Every new world must add this again, because ChangeScene empties the handler list.
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
}

void LoadManager::Save() {
  for (auto& asset : targetInventories)
    if (auto* loadable = dynamic_cast<ILoadable*>(asset.get())) loadable->Save();
}

void LoadManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<LoadManager>("LoadManager").Field("targetInventories", &LoadManager::targetInventories);
}

}  // namespace game
