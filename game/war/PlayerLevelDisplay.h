#pragma once
// Keeps the circular level display on the player level: it shows the level on its first frame
// and again whenever the level is set.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class LevelProgress_Circle;
class ScriptableInt;

class PlayerLevelDisplay : public engine::Component {
 public:
  engine::Ref<ScriptableInt> playerLvl;
  engine::Ref<LevelProgress_Circle> display;  // none: the live display

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int level);

  engine::ScopedConnection level_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
