/*
 * Carries a repair across sessions through one stored count per required item. Start reads the
 * counts, hands what is left to the collector and registers Save as a save handler. When the
 * collector reports completion, OnFinish stores zeros and swaps the look. From then on finished_
 * keeps Save from writing.
 */
#include "game/world/RepairSite.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/PreferenceStore.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/SaveKey.h"
#include "game/items/ItemType.h"
#include "game/items/ResourceCollector.h"

namespace game {

// Without a SaveKey the object's name is the prefix, so renaming the object would lose its stored
// counts.
std::string RepairSite::KeyOf(const ItemType& type) const {
  const SaveKey* key = object().GetComponent<SaveKey>();
  return (key ? key->GetKey() : object().name()) + type.Name;
}

// The repair is resumed when the first item's key is stored: each item then asks for its stored
// count, and all of them at or below 0 means it was finished. Otherwise the whole requirement.
void RepairSite::Start() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  std::vector<UnlockResource> left;
  for (const UnlockResource& r : Resources)
    if (r.type) left.push_back(r);
  const bool resumed = store && !left.empty() && store->HasKey(KeyOf(*left.front().type));
  // An item with no stored count of its own keeps its full requirement.
  if (resumed)
    for (UnlockResource& r : left) r.Count = store->GetInt(KeyOf(*r.type), r.Count);
  // all_of is true for an empty list, so resumed, which needs at least one item, keeps a site
  // without requirements from counting as finished. Stored counts of 0 and 3 leave it open.
  finished_ = resumed && std::all_of(left.begin(), left.end(), [](const UnlockResource& r) { return r.Count <= 0; });
  ShowFinished(finished_);
  if (finished_) return;
  if (collector) {
    collector->Initiate(left, [self = engine::Ref<RepairSite>(this)] {
      if (self) self->OnFinish();
    });
  }
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
}

void RepairSite::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store || finished_ || !collector) return;
  for (const UnlockResource& r : Resources)
    if (r.type) store->SetInt(KeyOf(*r.type), collector->LeftAmount(*r.type));
}

// The zeros are what a later Start reads as finished; an older stored count, say 3, would bring
// the station back.
void RepairSite::OnFinish() {
  finished_ = true;
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current())
    for (const UnlockResource& r : Resources)
      if (r.type) store->SetInt(KeyOf(*r.type), 0);
  ShowFinished(true);
  if (finishPs && finishedLook) finishPs->Play(finishedLook->transform().position());
}

void RepairSite::ShowFinished(bool finished) {
  if (station) station->SetActive(!finished);
  if (finishedLook) finishedLook->SetActive(finished);
}

void RepairSite::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<RepairSite>("RepairSite")
      .Fields("collector", &RepairSite::collector, "Resources", &RepairSite::Resources, "station", &RepairSite::station,
              "finishedLook", &RepairSite::finishedLook, "finishPs", &RepairSite::finishPs);
}

}  // namespace game
