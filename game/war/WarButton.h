#pragma once
// The war button: pressing it puts the button down and turns warMode on. While activator is true
// the button is up (its pop-up clip plays when it goes up, its go-down clip when it goes down);
// without an activator it stands up whenever its controls are shown.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

class ScriptableBool;

class WarButton : public engine::Component {
 public:
  static constexpr const char* kPopUpClip = "WarBtn_PopUp";
  static constexpr const char* kGoDownClip = "WarBtn_GoDown";

  engine::Ref<ScriptableBool> activator;  // may be none
  engine::Ref<ScriptableBool> warMode;
  engine::Ref<engine::ParticleSystem> ps;  // may be none
  engine::Ref<engine::Animation> anim;     // the button's own clips, found when created
  bool isActive = false;                   // the button is up

  // Bound to the button.
  void Click();
  // Called by an event of the button's clip.
  void PlayPS();

 protected:
  void Awake() override;

 private:
  void Activate(bool active);

  engine::ScopedConnection activation_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
