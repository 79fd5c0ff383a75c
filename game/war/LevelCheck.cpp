/*
 * Counts trigger enters and exits to decide when the lock sign shows. The level is compared only
 * when the count leaves 0, so a level gained while standing inside does not take the sign away.
 */
#include "game/war/LevelCheck.h"

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/render/TextMesh.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/framework/ScriptableInt.h"

namespace game {

void LevelCheck::Start() {
  if (AnimationPlayer* lock = lock_anim.get()) lock->Activate(false);
  if (engine::TextMesh* text = level_txt.get()) text->text = std::to_string(requiredLevel);
}

void LevelCheck::TriggerEnter() {
  if (inside_++ == 0 && playerLvl && playerLvl->Value() < requiredLevel)
    if (AnimationPlayer* lock = lock_anim.get()) lock->Activate(true);
}

void LevelCheck::TriggerExit() {
  // With two colliders inside, the first exit leaves 1 and returns, the second reaches 0 and goes
  // on. A stray exit at 0 cannot make the count negative.
  if (inside_ > 0 && --inside_ > 0) return;
  if (AnimationPlayer* lock = lock_anim.get())
    if (lock->IsActive()) lock->Activate(false);
}

void LevelCheck::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<LevelCheck>("LevelCheck")
      .Fields("requiredLevel", &LevelCheck::requiredLevel, "playerLvl", &LevelCheck::playerLvl, "lock_anim",
              &LevelCheck::lock_anim, "level_txt", &LevelCheck::level_txt)
      .Operation("TriggerEnter", &LevelCheck::TriggerEnter)
      .Operation("TriggerExit", &LevelCheck::TriggerExit);
}

}  // namespace game
