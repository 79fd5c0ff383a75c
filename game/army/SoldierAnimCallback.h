#pragma once
// On a soldier's model: receives the events of its clips. The attack clip's hit frame calls Hit,
// its end calls End, which waits the soldier's AttackRate before setting the "Attack" trigger that
// starts the next attack; so one attack takes the clip's length plus AttackRate. The display
// soldiers of the gear showcase also hear Upgrade from their victory clip.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationController;
}

namespace game {

class GearShowCase;
class SoldierBehaviour;

class SoldierAnimCallback : public engine::Component {
 public:
  static constexpr const char* kAttackTrigger = "Attack";
  static constexpr const char* kOffsetParameter = "Offset";
  static constexpr float kMaxOffset = 0.6f;  // largest cycle offset of the idle clips

  engine::Ref<SoldierBehaviour> host;             // found above the model when left empty
  engine::Ref<GearShowCase> gearSC;               // only on the showcase's display soldiers
  engine::Ref<engine::AnimationController> anim;  // the model's own, found when created

  void Hit();
  void End();
  void SetTrigger();
  void Upgrade();

  void Awake() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
