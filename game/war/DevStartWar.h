#pragma once
// Developer shortcut: the key E turns the war on.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ScriptableBool;

class DevStartWar : public engine::Component {
 public:
  engine::Ref<ScriptableBool> warMode;

 protected:
  void Update() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
