#pragma once
// A captured tool: collecting it gives the character that tool kind for good.

#include "engine/assets/ClassRegistryFwd.h"
#include "game/items/DestrcutionType.h"
#include "game/world/CapturedItem.h"

namespace game {

class ToolUnlock : public CapturedItem {
 public:
  static constexpr const char* kGetClip = "toolUnlock_Get";
  static constexpr float kVanishDelay = 1.f;  // seconds between collecting and glowing away

  DestrcutionType type = DestrcutionType::Mine;

  void Unlock() override;

 protected:
  bool isUnlocked() const override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
