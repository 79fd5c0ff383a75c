#pragma once
// The level counter, saved under "LN" on every assignment; the level manager picks scenes by it.

#include <string>

#include "engine/assets/ClassRegistryFwd.h"
#include "game/framework/GameResource.h"

namespace game {

class LevelNumber : public GameResource<int> {
 public:
  static constexpr const char* kPrefsKey = "LN";

  // The live resource manager's level number; 0 and nothing done without one.
  static int Value();
  static void SetValue(int newValue);

  std::string PrefsKey() const override { return kPrefsKey; }
  // The saved number, or defaultValue when none is saved.
  int LoadValue() override;
  void SaveValue() override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
