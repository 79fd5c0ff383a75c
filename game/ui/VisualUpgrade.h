#pragma once
// Objects that appear one by one as an upgrade level rises: object i shows from level i on.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/ScriptableInt.h"

namespace game {

class VisualUpgrade : public engine::Component {
 public:
  engine::Ref<ScriptableInt> level;
  // In level order; level 0 shows the first.
  std::vector<engine::Ref<engine::Object>> upgradeObjects;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(int L);

  engine::ScopedConnection listening_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
