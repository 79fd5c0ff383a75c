#pragma once
// The small health bar over a soldier or the player's character: a fill sprite whose "_Fill" is the
// share of health left, and a flash clip played when the health changes.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HPBar : public engine::Component {
 public:
  static constexpr const char* kFill = "_Fill";

  engine::Ref<engine::SpriteRenderer> FillBar;  // its "_Fill": 0 empty, 1 full
  engine::Ref<engine::Animation> anim;          // found on the bar when created; its default clip is the flash

  // Shows or hides the bar's object.
  void Activate(bool Active);
  // The fill as given, not clamped (a killing blow may take it below 0).
  void SetValue(float Amount);
  void Flash();

  void Awake() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
