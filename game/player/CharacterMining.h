#pragma once
// The mining action, on the character's model (which faces the heading): when the finger lifts it
// finds what the tools can hit within kReach world units, takes out the tool of the first thing in
// front and swings it until everything found is used up; touching again puts the tool away.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/player/ToolData.h"

namespace game {

class IDestructable;
class InputProvider;
class PlayerToolManager;
class ScriptableBool;
class ToolNotif;

class CharacterMining : public engine::Component {
 public:
  static constexpr float kReach = 2.3f;          // world units around the model
  static constexpr float kFrontDot = 0.2f;       // a target's direction · forward must exceed this
  static constexpr float kHitEffectHeight = 1.8f;  // world height of the hit effect
  static constexpr float kNotifSeconds = 2.5f;     // how long the missing-tool sign stays up once the
                                                   // character has left the thing that needs the tool
  static constexpr float kStayMargin = 0.6f;       // world units past kReach still counted as staying

  // A target of the current action: the hit interface and the component that carries it, which
  // tells whether the target still exists.
  struct Target {
    IDestructable* destructable = nullptr;
    engine::Ref<engine::Component> owner;
  };

  // Content.
  engine::Ref<InputProvider> input;
  engine::Ref<ScriptableBool> warMode;
  engine::Ref<ScriptableBool> playerHolding;
  engine::Ref<PlayerToolManager> tools;  // the live manager when left empty
  engine::LayerMask destructableMask;
  engine::Ref<ToolNotif> toolNotif;

  // State.
  ToolData currentTool;
  bool IsActive = false;  // the touch handler is installed
  std::vector<Target> destructables;

  // The joystick's touch: true when the finger goes down, false when it lifts.
  void OnTouch(bool down);
  // Animation events of the mining loop: the impact frame, and the trail on (1) or off (0).
  void ToolHit();
  void SetTrail(int active);
  // Installs or removes the touch handler as the war and the carried animal allow.
  void CheckCanMine();

  // While a tool is missing: the target that asked for it, and its kind.
  const Target& missingFor() const { return missing_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerToolManager* Tools() const;
  void Release();
  bool Holds(const IDestructable& d) const;

  Target missing_;
  DestrcutionType missingKind_ = DestrcutionType::Mine;
  engine::Connection touch_;
  engine::ScopedConnection war_;
  engine::ScopedConnection holding_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
