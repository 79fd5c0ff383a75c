#pragma once
// Something broken in the world that the player repairs by delivering items to its collector (the
// broken bridge): what is still missing is saved per item under the object's SaveKey (prefix + item
// name) on every save broadcast, and once everything has arrived the repaired look shows for good.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/UnlockResource.h"

namespace engine {
class Object;
}

namespace game {

class ParticlePool;
class ResourceCollector;

class RepairSite : public engine::Component {
 public:
  engine::Ref<ResourceCollector> collector;
  std::vector<UnlockResource> Resources;      // the whole requirement
  engine::Ref<engine::Object> station;        // shown while things are missing (the collector and its display)
  engine::Ref<engine::Object> finishedLook;   // shown once repaired
  engine::Ref<ParticlePool> finishPs;         // played over the repair when it completes, may be empty

  bool IsFinished() const { return finished_; }
  // The saved key of one required item.
  std::string KeyOf(const ItemType& type) const;
  // Writes what is still missing of every item (nothing once finished: that is written at once).
  void Save();

 protected:
  void Start() override;

 private:
  void OnFinish();
  void ShowFinished(bool finished);

  bool finished_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
