/*
 * Describes the tool record, the tool manager, the mining action and the missing-tool sign to the
 * class registry, pairing each name with a member pointer. One call does all four; nothing is
 * created here and no state is kept. Members that are left out are not reachable by name through
 * these entries.
 */
#include "game/player/ToolClasses.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ScriptableBool.h"
#include "game/player/CharacterMining.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerToolManager.h"
#include "game/player/ToolData.h"
#include "engine/render/TextMesh.h"
#include "game/player/ToolNotif.h"

namespace game {

// The owned tools, the current tool, the targets and the sign's animation are run-time state.
void RegisterToolClasses(engine::ClassRegistry& r) {
  // A plain struct, so it names no base; it comes before the manager, whose rawdata holds a list
  // of these records by value.
  r.Register<ToolData>("ToolData")
      .Field("Type", &ToolData::Type)
      .Field("ToolDmg", &ToolData::ToolDmg)
      .Field("Hit_ps", &ToolData::Hit_ps)
      .Field("Trail", &ToolData::Trail)
      .Field("ToolObject", &ToolData::ToolObject);
  // DeactiveTools can be run by name because it takes no argument; ActivateTool and CollectTool
  // need a tool kind and stay code-only.
  r.Register<PlayerToolManager>("PlayerToolManager")
      .Base<engine::Component>()
      .Field("rawdata", &PlayerToolManager::rawdata)
      .Field("defaultTool", &PlayerToolManager::defaultTool)
      .Field("isHolding", &PlayerToolManager::isHolding)
      .Field("anim", &PlayerToolManager::anim)
      .Operation("DeactiveTools", &PlayerToolManager::DeactiveTools);
  // ToolHit and SetTrail are exposed as operations, so they can be started by name as well as from
  // code.
  r.Register<CharacterMining>("CharacterMining")
      .Base<engine::Component>()
      .Field("input", &CharacterMining::input)
      .Field("warMode", &CharacterMining::warMode)
      .Field("playerHolding", &CharacterMining::playerHolding)
      .Field("tools", &CharacterMining::tools)
      .Field("destructableMask", &CharacterMining::destructableMask)
      .Field("toolNotif", &CharacterMining::toolNotif)
      .Operation("ToolHit", &CharacterMining::ToolHit)
      .Operation("SetTrail", &CharacterMining::SetTrail);
  // icons and hints are looked up by the numeric tool kind, so the order of their entries matters.
  r.Register<ToolNotif>("ToolNotif")
      .Base<engine::Component>()
      .Field("tool_icon", &ToolNotif::tool_icon)
      .Field("icons", &ToolNotif::icons)
      .Field("hint_text", &ToolNotif::hint_text)
      .Field("hints", &ToolNotif::hints)
      .Operation("Close", &ToolNotif::Close);
}

}  // namespace game
