#pragma once
// A level gate at an entrance: it shows the player level the way needs, and pops up a lock sign
// while the player stands in its trigger below that level. It only tells; whatever blocks the way
// is scene content. The character meets the trigger with more than one collider, so the sign goes
// once the last of them has left.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace game {

class AnimationPlayer;
class ScriptableInt;

class LevelCheck : public engine::Component {
 public:
  int requiredLevel = 1;
  engine::Ref<ScriptableInt> playerLvl;
  engine::Ref<AnimationPlayer> lock_anim;  // the lock sign
  engine::Ref<engine::TextMesh> level_txt;

  // Wired to the enter and exit of the trigger around the gate.
  void TriggerEnter();
  void TriggerExit();

 protected:
  void Start() override;

 private:
  int inside_ = 0;  // colliders in the trigger now

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
