#pragma once
// A station that, while the carrier stands still in its trigger, drains the items it still needs
// from an inventory step by step (speeding up along vpcCurve), flies them in, counts what is still
// missing and calls its owner when everything has arrived. Displays see what is missing.
//
// Recipe: the owner calls Initiate (with the counts it saved, after a restart); delivery then runs
// by itself whenever the carrier is inside and the finger is off the screen; the owner saves
// LeftAmount of each type on the save broadcast and gets its callback once, when nothing is missing.

#include <functional>
#include <span>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/items/IItemContainer.h"
#include "game/items/ItemMap.h"
#include "game/items/UnlockResource.h"

namespace engine {
class Collider;
}

namespace game {

class Container;
class HyperAudioEvent;
class Inventory;
class ItemType;
class ParticlePool;

class ResourceCollector : public engine::Component, public IItemContainer {
 public:
  float cashSpawnRate = 0.15f;                // seconds between two delivery steps
  float collectRadius = 0.5f;                 // world units around collectPoint where items land
  engine::Ref<engine::Object> collectPoint;   // the landing centre; the collector itself when empty
  engine::Ref<HyperAudioEvent> cashDrop_sfx;  // per delivery, may be empty
  engine::Ref<ParticlePool> dropPS;           // per landing, may be empty
  // Step number (0, 1, 2, ...) → units of each required type one step moves at most (truncated).
  engine::AnimationCurve vpcCurve;
  // Drained instead of the carrier's inventory when set (the coin purse).
  engine::Ref<Inventory> customInventory;
  // Units still missing per type.
  ItemMap requiredResources;
  // Raised at the start of every delivery step after the first.
  engine::OwnedEvent<ResourceCollector> ItemDropEvent;
  // The owner's completion handler.
  std::function<void()> BuyCallBack;
  engine::Ref<Container> currentContainer;  // the carrier inside, or empty
  engine::SequenceHandle currentDepletion;
  // (type, units still missing) after each delivery; a refresh when the requirements were replaced.
  engine::OwnedEvent<ResourceCollector, ItemType&, int> InventoryUpdateEvent;
  engine::OwnedEvent<ResourceCollector> ItemRefreshEvent;

  // Sets the requirements (in array order) and the completion handler; a re-initiation also tells
  // displays to rebuild.
  void Initiate(std::span<const UnlockResource> resources, std::function<void()> CallBack);
  void Initiate(ItemType& type, int count, std::function<void()> callBack);
  // Units of type still missing (0 for a type that is not required).
  int LeftAmount(const ItemType& type) const;
  // Starts (true) or stops (false) delivering.
  void StartDepletion(bool deplete);
  // Ends delivery for good and runs the owner's handler.
  virtual void Finished();

  const ItemMap& ContainerItems() const override { return requiredResources; }
  engine::Connection SubscribeInventoryUpdate(std::function<void(ItemType&, int)> handler) override;
  engine::Connection SubscribeItemRefresh(std::function<void()> handler) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

 private:
  engine::Sequence Deplete();
  void Deliver(Container& carrier, ItemType& type);
  void ForgetCarrier();

  engine::ScopedConnection deplete_;  // StartDepletion on the carrier's DepleteEvent
  int carrierContacts_ = 0;           // the carrier's colliders inside the trigger
  bool initiated_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
