/*
 * Keeps the collected and forged lists and mirrors them in the preference store. CollectGear and
 * ForgeGear change the lists in memory and raise their events; the store changes only in Save, and
 * Load rebuilds the lists from it. Every access to a piece's state goes through GearKey, so
 * loading and saving use the same key.
 */
#include "game/army/GearLibrary.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/army/SoldierGear.h"

namespace game {

namespace {

bool Contains(const std::vector<engine::Ref<SoldierGear>>& list, const SoldierGear& gear) {
  // Pieces are matched by address, so two assets with equal contents are still different pieces.
  return std::any_of(list.begin(), list.end(), [&](const engine::Ref<SoldierGear>& g) { return g.get() == &gear; });
}

}  // namespace

std::string GearKey(const SoldierGear& gear) { return std::string(GearLibrary::Basekey) + gear.Key(); }

// The store, not the lists, decides: a piece forged and saved in an earlier run stays forged even
// when this run's lists were not loaded.
void GearLibrary::CollectGear(SoldierGear& gear) {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (store && store->GetInt(GearKey(gear), 0) == kForged) return;
  if (Contains(forged_, gear)) return;
  // Collecting a piece twice leaves one entry in the list but raises the event both times.
  if (!Contains(collected_, gear)) collected_.emplace_back(&gear);
  GearCollectEvent.Invoke(gear);
}

void GearLibrary::ForgeGear(SoldierGear& gear) {
  // The piece need not have been collected: erasing then finds nothing and it is simply added as
  // forged. Calling again adds no second entry, though the event is raised once more.
  std::erase_if(collected_, [&](const engine::Ref<SoldierGear>& g) { return g.get() == &gear; });
  if (!Contains(forged_, gear)) forged_.emplace_back(&gear);
  GearForgeEvent.Invoke(gear);
}

bool GearLibrary::IsGearForged(const SoldierGear& gear) const { return Contains(forged_, gear); }

bool GearLibrary::Owns(const SoldierGear& gear) const { return Contains(collected_, gear) || Contains(forged_, gear); }

void GearLibrary::Load() {
  GearCollectEvent.Clear();
  GearForgeEvent.Clear();
  collected_.clear();
  forged_.clear();
  const engine::AssetRegistry* assets = engine::AssetRegistry::Current();
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  // Both lists are already empty here, so without assets or a store the library starts with no
  // gear.
  if (!assets || !store) return;
  for (SoldierGear* gear : assets->LoadAll<SoldierGear>(SoldierGear::kPath)) {
    // A missing key reads as 0, not owned. A value of 1 means collected, and any other nonzero
    // value counts as forged.
    const int state = store->GetInt(GearKey(*gear), 0);
    if (state == kCollected) collected_.emplace_back(gear);
    else if (state != 0) forged_.emplace_back(gear);
  }
}

void GearLibrary::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  // Pieces that are not owned are not written, so they keep having no key and load as 0.
  for (const auto& gear : collected_)
    if (gear) store->SetInt(GearKey(*gear), kCollected);
  for (const auto& gear : forged_)
    if (gear) store->SetInt(GearKey(*gear), kForged);
}

void GearLibrary::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GearLibrary>("GearLibrary").Base<AutoUnloadAsset>();
}

}  // namespace game
