#pragma once
// The recruiting cauldron. While the player's carrier stands in its zone it takes items out of the
// carrier's inventory (and an animal out of its hands), step by step (faster along vpcCurve), counts
// them per item type and turns every full batch into a soldier of the kind that item recruits,
// reserving the soldier's point on the rank of its attack type at once. Deliveries stop at what the
// ranks can still hold. When the delivery ends (nothing moved, or the carrier left) the pot
// produces the soldiers one by one, locking its requirement board meanwhile, and each rank spawns
// its soldier from a landing point in the pot.
//
// Units left over from a partial batch stay in the pot and are saved under saveKey + item name
// (with the units of soldiers committed but not yet handed to their rank), so a restart loses none.

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
class AnimationController;
class Object;
class ParticleSystem;
}  // namespace engine

namespace game {

class Container;
class HyperAudioEvent;
class InteractZone;
class ItemType;
class ParticlePool;
class PotNotif;
class SoldierData;
class SoldierRank;
class requirementTab;

class Pot : public engine::Component {
 public:
  static constexpr float kProductionDelay = 2.f;  // seconds from the end of a delivery to production
  static constexpr float kBrewSeconds = 2.f;      // seconds the pot brews before the first soldier
  static constexpr float kAnimalDropSize = 3.f;
  static constexpr float kDropRaise = 0.5f;  // units above the landing point where items end
  static constexpr const char* kSpawnParameter = "Spawn";

  // Content.
  float collectRadius = 1.f;                 // landing points lie within 0.1..1 × this of collectPoint
  engine::Ref<engine::Object> collectPoint;  // the pot itself when empty
  float depleteRate = 0.15f;                 // seconds between delivery steps
  float spawnRate = 0.4f;                    // seconds between two soldiers
  engine::AnimationCurve vpcCurve;           // step → most units of each type one step takes
  engine::Ref<HyperAudioEvent> drop_sfx;
  engine::Ref<ParticlePool> drop_ps;
  engine::Ref<engine::ParticleSystem> boil_ps;
  engine::Ref<engine::ParticleSystem> spawn_ps;
  std::vector<engine::Ref<SoldierRank>> soldierRanks;  // one per attack type the pot can make
  engine::Ref<requirementTab> requirement_tab;
  engine::Ref<engine::Animation> marchBtn_anim;  // hints that every rank is full; may be empty
  engine::Ref<InteractZone> zone;                // its entry and exit reach TriggerEnter and TriggerExit
  engine::Ref<PotNotif> notif;                   // pops up with what a delivery takes; may be empty
  std::string saveKey = "Pot_";

  // One item type the pot has met, in the order it met them.
  struct Entry {
    engine::Ref<ItemType> type;
    int storedCount = 0;  // units delivered but not yet a soldier
    engine::Ref<SoldierData> soldier;
    engine::Ref<SoldierRank> rank;
  };

  void TriggerEnter(Container& container);
  void TriggerExit(Container& container);
  // The type has a rank with a free point.
  bool HasSpace(const ItemType& type) const;
  // count units of the type would fill its rank completely.
  bool CanFill(const ItemType& type, int count) const;

  bool Delivering() const { return currentDeplete.Running(); }
  bool Producing() const { return producing_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Units of the type delivered but not yet a soldier.
  int StoredCount(const ItemType& type) const;
  const std::vector<engine::Ref<SoldierData>>& InSpawnSoldiers() const { return inSpawnSoldiers; }
  // The soldier kind the type recruits, or nullptr.
  SoldierData* SoldierFor(const ItemType& type) const;
  void Save();

 protected:
  void Awake() override;

 private:
  engine::Sequence Deplete(engine::Ref<Container> carrier);
  engine::Sequence Produce();
  void OnDepleteEnd();
  Entry& Register(ItemType& type);
  Entry* Find(const ItemType& type);
  const Entry* Find(const ItemType& type) const;
  engine::Vec3 LandingPoint();
  void TakeAnimal(Container& carrier);
  void Commit(Entry& entry);

  std::vector<engine::Ref<SoldierData>> soldierDatas;  // every kind, found by its RequiredItem
  std::vector<Entry> entries_;
  std::vector<engine::Ref<SoldierData>> inSpawnSoldiers;
  std::size_t handedOver_ = 0;  // of inSpawnSoldiers, already sent to their rank
  engine::Ref<engine::AnimationController> anim;
  engine::SequenceHandle currentDeplete;
  engine::SequenceHandle currentSpawn;
  bool producing_ = false;
  engine::ScopedConnection enter_;
  engine::ScopedConnection exit_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
