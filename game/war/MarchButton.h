#pragma once
// The war controls: hidden while a war runs, shown again with the first soldier a rank spawns
// after it; on the first frame after the scene starts they show at once if a rank holds soldiers.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Object;
}

namespace game {

class ScriptableBool;
class SoldierRank;

class MarchButton : public engine::Component {
 public:
  engine::Ref<ScriptableBool> warMode;
  engine::Ref<engine::Object> content;  // the war controls
  std::vector<engine::Ref<SoldierRank>> ranks;  // none: every rank of the scene

 protected:
  void Start() override;
  // A war began (hide the controls) or ended (show them with the next soldier).
  virtual void OnWarMode(bool inWar);

 private:
  engine::Sequence FirstFrame();
  void OnNewSoldier();
  void ShowContent(bool shown);

  engine::ScopedConnection warModeChange_;
  engine::ScopedConnection newSoldier_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
