#pragma once
// The progress panel of the active territory: a bar filled to the cleared share and one checkpoint
// per squad, lit while that squad still stands. The class-wide calls do nothing while no panel
// exists.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace game {

class EnemyTerritory;

class TerritoryProgress : public engine::Component {
 public:
  static inline engine::Ref<TerritoryProgress> instance;

  engine::Ref<engine::Object> content;
  engine::Ref<engine::Image> fillBar;
  std::vector<engine::Ref<engine::Image>> checkPoints;  // one per possible squad
  std::string checkPointActive_icon = "Circle";         // sprite names
  std::string checkPointDeactive_icon = "Ring";
  engine::Ref<EnemyTerritory> ConnectedTerritory;

  // Shows the panel for target and follows its squads' losses.
  static void Connect(EnemyTerritory& target);
  // Checkpoint i is lit exactly when i > squadIndex.
  static void UpdateCheckPoints(int squadIndex);
  // The territory is won: the bar keeps its last fill until the next Connect.
  static void Finished();

  void UpdateBar();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ScopedConnection deaths_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
