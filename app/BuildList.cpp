/*
 * Pairs each scene name with a function that fills the scene when it is called, here with one
 * object carrying one component. The functions capture nothing, so the list does not depend on the
 * registry passed in.
 */
#include "app/BuildList.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/LoadManager.h"
#include "game/framework/SceneBoot.h"

namespace app {

std::vector<engine::SceneEntry> MakeBuildList(engine::AssetRegistry& assets) {
  (void)assets;
  std::vector<engine::SceneEntry> scenes;
  // The order of these pushes sets the scene indices.
  scenes.push_back({"Boot", [](engine::Scene& s) { s.CreateObject("Boot").AddComponent<game::SceneBoot>(); }});
  scenes.push_back({"Loader", [](engine::Scene& s) { s.CreateObject("LevelLoad").AddComponent<game::LevelLoad>(); }});
  scenes.push_back({"World_1", [](engine::Scene& s) {
                      s.CreateObject("LoadManager").AddComponent<game::LoadManager>();
                    }});
  return scenes;
}

}  // namespace app
