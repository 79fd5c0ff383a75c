#pragma once
// The character's tools: which kinds it owns (saved under "playerTools_" + kind name), which model
// is in its hand, and the animation's "Mine" flag while a tool is out.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/items/DestrcutionType.h"
#include "game/player/ToolData.h"

namespace engine {
class AnimationController;
class Object;
}  // namespace engine

namespace game {

class ScriptableBool;

class PlayerToolManager : public engine::Component {
 public:
  static constexpr const char* Key = "playerTools_";
  static constexpr const char* kMineParameter = "Mine";  // the animation bool of the mining loop

  // The live manager, or empty.
  static inline engine::Ref<PlayerToolManager> Instance;

  // Content.
  std::vector<ToolData> rawdata;                 // every tool the character can have, one per kind
  engine::Ref<engine::Object> defaultTool;       // held while no tool is out
  engine::Ref<ScriptableBool> isHolding;         // the character carries an animal
  engine::Ref<engine::AnimationController> anim;

  // The owned tools.
  std::map<DestrcutionType, ToolData> tools;
  // Raised when a tool not owned before is collected.
  engine::OwnedEvent<PlayerToolManager> ToolCollectEvent;

  // Whether the tool's saved flag is set (false without a preference store).
  static bool UnlockedTool(DestrcutionType type);
  // The saved key of a tool kind.
  static std::string SaveKey(DestrcutionType type);

  bool HasTool(DestrcutionType type) const { return tools.contains(type); }
  // The owned tool of that kind, or nullptr.
  const ToolData* GetData(DestrcutionType type) const;
  // Saves the tool as owned and, if it is new and the character has such a tool, adds it.
  void CollectTool(DestrcutionType type);
  // Takes the tool out and starts the mining loop.
  void ActivateTool(DestrcutionType type);
  // Puts every tool away and stops the mining loop.
  void DeactiveTools();
  // The carrier picked up (true) or put down (false) an animal.
  void OnPlayerHold(bool holding);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection holding_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
