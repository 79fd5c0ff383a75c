#pragma once
// The player's cash counter, saved under "PlayerMoney" on every assignment.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/SimpleGameResource.h"

namespace game {

class Cash : public SimpleGameResource<Cash, int> {
 public:
  static constexpr const char* kPrefsKey = "PlayerMoney";

  std::string PrefsKey() const override { return kPrefsKey; }
  // The saved count, or defaultValue when none is saved.
  int LoadValue() override;
  void SaveValue() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
