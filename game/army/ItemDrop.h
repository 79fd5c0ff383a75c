#pragma once
// Loot a soldier throws around itself every time it dies: count pickups carrying value each, the
// first at once and the rest dropRate seconds apart, each landing between 0.7 and 1 times
// dropRadius away in a random direction. Distances in world units.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace game {

class PickupItem;
class Soldier;

class ItemDrop : public engine::Component {
 public:
  static constexpr float kMinRadiusFactor = 0.7f;

  engine::Ref<PickupItem> item;  // the pickup template
  int count = 1;                 // [Limits: >= 1]
  int value = 1;                 // [Limits: >= 1]
  float dropRadius = 1.5f;       // [Limits: >= 0]
  float dropRate = 0.1f;         // seconds between two pickups [Limits: >= 0]
  engine::Ref<Soldier> host;     // the soldier on the same object, found on the first frame

  void Drop();

 protected:
  void Start() override;

 private:
  engine::Sequence DropInTurn();
  void SpawnOne();

  engine::ScopedConnection death_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
