/*
 * Gives the player a tool when the captured item is collected, and takes the saved tool state as
 * the answer to whether that has happened.
 */
#include "game/world/ToolUnlock.h"

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistry.h"
#include "game/player/PlayerToolManager.h"

namespace game {

bool ToolUnlock::isUnlocked() const { return PlayerToolManager::UnlockedTool(type); }

void ToolUnlock::Unlock() {
  // When BeginUnlock refuses, no tool is given and no clip or timer starts.
  if (!BeginUnlock()) return;
  if (PlayerToolManager* tools = PlayerToolManager::Instance.get()) tools->CollectTool(type);
  if (anim) anim->Play(kGetClip);
  Invoke("Deactive", kVanishDelay, [this] { Deactive(); });
  CapturedItem::Unlock();
}

void ToolUnlock::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ToolUnlock>("ToolUnlock").Base<CapturedItem>().Field("type", &ToolUnlock::type);
}

}  // namespace game
