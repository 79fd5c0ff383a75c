/*
 * Turns the items and animals a carrier brings into soldiers. Entering the zone starts Deplete,
 * which moves units into one entry per item type and commits a soldier for each full ItemCount,
 * queueing it in inSpawnSoldiers and reserving a point in its rank. Whether the delivery runs out
 * or the carrier leaves, OnDepleteEnd follows and starts Produce if anything is queued, which
 * hands the soldiers to their ranks one at a time. TriggerEnter refuses a visit while either
 * sequence runs, so the queue is not filled and emptied at once.
 */
#include "game/world/Pot.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/ParticleSystem.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierRank.h"
#include "game/feedback/HyperAudioEvent.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ParticlePool.h"
#include "game/items/Container.h"
#include "game/items/InteractZone.h"
#include "game/items/Inventory.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"
#include "game/world/Animal.h"
#include "game/world/PotNotif.h"
#include "game/world/requirementTab.h"

namespace game {

// The zone hands over the carrier, which a scene-wired call cannot carry, so the pot listens to
// it in code. Saved leftovers come back before the first visit.
void Pot::Awake() {
  anim = object().GetComponentInChildren<engine::AnimationController>(true);
  if (const engine::AssetRegistry* assets = engine::AssetRegistry::Current())
    for (SoldierData* kind : assets->LoadAll<SoldierData>(SoldierData::kPath)) soldierDatas.emplace_back(kind);
  if (zone) {
    enter_ = zone->TriggerEnter.AddListener([this](Container& carrier) { TriggerEnter(carrier); });
    exit_ = zone->TriggerExit.AddListener([this](Container& carrier) { TriggerExit(carrier); });
  }
  // Runs after soldierDatas is filled, because both the keys and the soldier lookup in Register
  // depend on it. A negative saved count is read as 0.
  if (const engine::PreferenceStore* store = engine::PreferenceStore::Current())
    for (const auto& kind : soldierDatas)
      if (ItemType* type = kind->RequiredItem.get(); type && store->HasKey(saveKey + type->Name))
        Register(*type).storedCount = std::max(store->GetInt(saveKey + type->Name), 0);
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
}

// Kinds are matched by the identity of their RequiredItem, not by name, and the first match wins;
// null means that no soldier is made from this item.
SoldierData* Pot::SoldierFor(const ItemType& type) const {
  for (const auto& kind : soldierDatas)
    if (kind->RequiredItem.get() == &type) return kind.get();
  return nullptr;
}

Pot::Entry* Pot::Find(const ItemType& type) {
  for (Entry& e : entries_)
    if (e.type.get() == &type) return &e;
  return nullptr;
}

const Pot::Entry* Pot::Find(const ItemType& type) const { return const_cast<Pot*>(this)->Find(type); }

// Returns the entry of the type, adding one with a count of 0 at first sight. Its soldier or rank
// stays empty when no kind or rank matches, and Deplete then leaves that type with the carrier.
Pot::Entry& Pot::Register(ItemType& type) {
  if (Entry* known = Find(type)) return *known;
  Entry entry{&type, 0, SoldierFor(type), nullptr};
  if (entry.soldier)
    for (const auto& rank : soldierRanks)
      if (rank && rank->_attackType() == entry.soldier->AttackType) {
        entry.rank = rank;
        break;
      }
  entries_.push_back(entry);
  return entries_.back();
}

int Pot::StoredCount(const ItemType& type) const {
  const Entry* e = Find(type);
  return e ? e->storedCount : 0;
}

bool Pot::HasSpace(const ItemType& type) const {
  const Entry* e = Find(type);
  const SoldierRank* rank = e ? e->rank.get() : nullptr;
  // A type not delivered yet has no entry, so its rank is found through its soldier's attack type.
  // No kind or no rank counts as no space.
  if (!rank) {
    const SoldierData* kind = SoldierFor(type);
    for (const auto& r : soldierRanks)
      if (kind && r && r->_attackType() == kind->AttackType) rank = r.get();
  }
  return rank && rank->LeftSpace() > 0;
}

bool Pot::CanFill(const ItemType& type, int count) const {
  const SoldierData* kind = SoldierFor(type);
  if (!kind || !HasSpace(type)) return false;
  for (const auto& r : soldierRanks)
    if (r && r->_attackType() == kind->AttackType) {
      // True once count covers every free point of the rank: with 3 points left and an ItemCount
      // of 5, from 15 units up.
      const int units = r->LeftSpace() * kind->ItemCount;
      return units > 0 && count >= units;
    }
  return false;
}

void Pot::TriggerEnter(Container& container) {
  // A refused visit is not remembered; the zone has to report another entry.
  if (Delivering() || producing_) return;
  currentDeplete = StartSequence(Deplete(&container));
}

void Pot::TriggerExit(Container&) {
  // A delivery that ended by itself has already called OnDepleteEnd, so leaving afterwards must
  // not call it again.
  if (!Delivering()) return;
  StopSequence(currentDeplete);
  OnDepleteEnd();
}

// A random whole number of degrees keeps landings spread around the pot's centre.
engine::Vec3 Pot::LandingPoint() {
  engine::Random& random = runtime().random();
  const float degrees = static_cast<float>(random.Range(-180, 180));
  const engine::Vec3 centre = collectPoint ? collectPoint->transform().position() : transform().position();
  // With a collectRadius of 2, landings fall 0.2 to 2 units from the centre.
  return centre + engine::AngleAxis(degrees, engine::kUp) * engine::kForward * collectRadius * random.Range(0.1f, 1.f);
}

// The point is reserved when the soldier is queued, not when it appears. Callers check soldier and
// rank first, as the rank is used here without a test.
void Pot::Commit(Entry& entry) {
  inSpawnSoldiers.push_back(entry.soldier);
  entry.rank->ReservePoint();
}

// One animal is one soldier, whatever its kind's item count; it is taken only when its rank has a
// point free, else it stays in the carrier's hands.
void Pot::TakeAnimal(Container& carrier) {
  ItemType* type = carrier.animalType();
  if (!type) return;
  Entry& entry = Register(*type);
  if (!entry.soldier || !entry.rank || entry.rank->LeftSpace() <= 0) return;
  Animal* animal = carrier.RemoveAnimal();
  if (!animal) return;
  const engine::Vec3 at = LandingPoint();
  // The landing callback keeps its own copies of the effects and does not use the pot.
  engine::Ref<HyperAudioEvent> sfx = drop_sfx;
  engine::Ref<ParticlePool> ps = drop_ps;
  animal->DropInPot(at, [sfx, ps, at] {
    if (sfx) sfx->PlayClip();
    if (ps) ps->Play(at, kAnimalDropSize);
  });
  // Committed at once rather than on landing, so the soldier counts even if the carrier leaves
  // straight away.
  Commit(entry);
}

engine::Sequence Pot::Deplete(engine::Ref<Container> carrier) {
  const engine::Ref<Inventory> source = carrier ? carrier->Inventory : nullptr;
  // The types are fixed at the start, since Use may change the inventory's entries; a type picked
  // up during the visit waits for the next one.
  std::vector<engine::Ref<ItemType>> snapshot;
  if (source)
    for (const ItemMap::Entry& e : source->Items) {
      snapshot.emplace_back(e.type);
      Register(*e.type);
    }
  // The animal goes first, before the items can use up the free points of its rank.
  if (carrier && carrier->HasAnimal()) TakeAnimal(*carrier);
  std::vector<ItemType*> shown;

  for (int step = 0;; ++step) {
    // The most units of each type this step may take; fractions are cut, so 2.7 gives 2. A step
    // whose curve value is below 1 moves nothing and so ends the delivery.
    const int most = std::max(static_cast<int>(vpcCurve.Evaluate(static_cast<float>(step))), 0);
    bool moved = false;
    for (const auto& t : snapshot) {
      Entry* entry = t ? Find(*t) : nullptr;
      if (!entry || !entry->soldier || !entry->rank || !source || !carrier) continue;
      const int itemCount = std::max(entry->soldier->ItemCount, 1);
      const int free = entry->rank->LeftSpace() * itemCount;
      // With 2 free points, an ItemCount of 5, a carrier holding 7 and a limit of 4, free is 10
      // and d is 4.
      const int d = std::min({most, source->GetAmount(*t), free});
      if (d > 0) {
        source->Use(*t, d);
        entry->storedCount += d;
        moved = true;
        if (std::find(shown.begin(), shown.end(), t.get()) == shown.end()) shown.push_back(t.get());
        const engine::Vec3 at = LandingPoint();
        if (ItemTransfer* drop = t->Drop.get()) {
          engine::Ref<HyperAudioEvent> sfx = drop_sfx;
          engine::Ref<ParticlePool> ps = drop_ps;
          drop->Create(carrier->BasePos(), at + kDropRaise * engine::kUp, [sfx, ps, at] {
            if (sfx) sfx->PlayClip();
            if (ps) ps->Play(at);
          });
        }
      }
      // 12 stored units at 5 each commit 2 soldiers and leave 2 for a later visit. This stands
      // outside the test on d, so units restored from a save are used as well.
      for (int b = entry->storedCount / itemCount; b > 0; --b) {
        Commit(*entry);
        entry->storedCount -= itemCount;
      }
    }
    if (!moved) break;
    if (notif && step == 0) notif->Activate(shown);
    // TriggerExit can stop the delivery at this wait; the step's units are by then both taken from
    // the carrier and stored.
    co_await engine::WaitSeconds{depleteRate};
  }

  // Nothing was committed, so the player gets a hint instead: the first rank with room calls
  // Notif, and if none has room the march button plays.
  if (inSpawnSoldiers.empty()) {
    SoldierRank* open = nullptr;
    for (const Entry& e : entries_)
      if (e.rank && e.rank->LeftSpace() > 0) {
        open = e.rank.get();
        break;
      }
    if (open)
      open->Notif();
    else if (marchBtn_anim)
      marchBtn_anim->Play();
  }
  currentDeplete = {};
  OnDepleteEnd();
}

void Pot::OnDepleteEnd() {
  currentDeplete = {};
  if (notif) notif->Deactive();
  // With an empty queue there is no brewing, and the pot can take the next visit at once.
  if (inSpawnSoldiers.empty()) return;
  // Set before the sequence starts, so visits are refused through its opening delay too.
  producing_ = true;
  currentSpawn = StartSequence(Produce());
}

engine::Sequence Pot::Produce() {
  co_await engine::WaitSeconds{kProductionDelay};
  if (requirement_tab) requirement_tab->Lock(true);
  if (anim) anim->SetBool(kSpawnParameter, true);
  if (spawn_ps) spawn_ps->Play(true);
  if (boil_ps) boil_ps->Stop(true);
  co_await engine::WaitSeconds{kBrewSeconds};
  // The queue is kept whole until the end, and handedOver_ marks the first soldier still owed. It
  // moves on before the soldier is spawned, so Save does not count that one again as units.
  for (handedOver_ = 0; handedOver_ < inSpawnSoldiers.size();) {
    const engine::Ref<SoldierData> kind = inSpawnSoldiers[handedOver_++];
    const engine::Vec3 at = LandingPoint();
    if (drop_ps) drop_ps->Play(at);
    if (kind && kind->RequiredItem)
      if (Entry* entry = Find(*kind->RequiredItem); entry && entry->rank) entry->rank->SpawnSoldier(*kind, at);
    co_await engine::WaitSeconds{spawnRate};
  }
  // Queue and index are reset together: a leftover index would make Save skip the first soldiers
  // of the next visit.
  inSpawnSoldiers.clear();
  handedOver_ = 0;
  producing_ = false;
  currentSpawn = {};
  if (anim) anim->SetBool(kSpawnParameter, false);
  if (spawn_ps) spawn_ps->Stop(true);
  if (boil_ps) boil_ps->Play(true);
  if (requirement_tab) requirement_tab->Lock(false);
}

// Soldiers committed but not yet handed to their rank go back into the stored count, so that a
// restart makes them on the next visit instead of losing their units.
void Pot::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  for (const Entry& e : entries_) {
    if (!e.type || !e.soldier) continue;
    // With 2 units stored and 2 soldiers of 5 units still owed, 12 is written. A total of 0 is
    // written too, so that an older count does not come back.
    int units = e.storedCount;
    for (std::size_t i = handedOver_; i < inSpawnSoldiers.size(); ++i)
      if (inSpawnSoldiers[i] == e.soldier) units += e.soldier->ItemCount;
    store->SetInt(saveKey + e.type->Name, units);
  }
}

void Pot::RegisterClass(engine::ClassRegistry& registry) {
  // saveKey may not be empty because it is the prefix of the pot's saved counts; pots sharing one
  // would overwrite each other's.
  registry.Register<Pot>("Pot")
      .Field("collectRadius", &Pot::collectRadius, engine::Range(0, 100))
      .Field("collectPoint", &Pot::collectPoint)
      .Field("depleteRate", &Pot::depleteRate, engine::Range(0.001, 60))
      .Field("spawnRate", &Pot::spawnRate, engine::Range(0, 60))
      .Fields("vpcCurve", &Pot::vpcCurve, "drop_sfx", &Pot::drop_sfx, "drop_ps", &Pot::drop_ps, "boil_ps",
              &Pot::boil_ps, "spawn_ps", &Pot::spawn_ps)
      .Field("soldierRanks", &Pot::soldierRanks)
      .Fields("requirement_tab", &Pot::requirement_tab, "marchBtn_anim", &Pot::marchBtn_anim, "zone", &Pot::zone,
              "notif", &Pot::notif)
      .Field("saveKey", &Pot::saveKey, engine::NotEmpty());
}

}  // namespace game
