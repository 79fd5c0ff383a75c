#pragma once
// The scene's resource manager: loads cash and level number at creation in InitOrder, drops their listeners at the end.

#include <typeindex>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "game/framework/GameResource.h"

namespace game {

class Cash;
class LevelNumber;

class GameResourceManager : public engine::Component {
 public:
  // The live manager; nullptr when there is none.
  static GameResourceManager* Instance;

  engine::Ref<Cash> cash;
  engine::Ref<LevelNumber> levelNumber;
  std::vector<engine::Ref<GameResource<>>> dataSources;

  // The first registered resource whose class is exactly type; nullptr without a manager.
  static GameResource<>* FindEventByType(std::type_index type);

  // Resources should be loaded before other components of the scene are created.
  static constexpr int kExecutionOrder = -500;
  int ExecutionOrder() const override { return kExecutionOrder; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
