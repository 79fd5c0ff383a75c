/*
 * Registers three scene-flow classes by name and exposes just two fields, loaderScene and
 * targetInventories; LevelLoad is registered without any field or operation here.
 */
#include "game/framework/FlowClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/LoadManager.h"
#include "game/framework/SceneBoot.h"

namespace game {

void RegisterFrameworkFlowClasses(engine::ClassRegistry& r) {
  r.Register<SceneBoot>("SceneBoot").Field("loaderScene", &SceneBoot::loaderScene);
  r.Register<LevelLoad>("LevelLoad");
  r.Register<LoadManager>("LoadManager").Field("targetInventories", &LoadManager::targetInventories);
}

}  // namespace game
