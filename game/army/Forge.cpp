/*
 * Takes one gear piece at a time from target through delivery to forging. Initiate hooks up saving
 * and the library's collect event and then restores the target; SetForgeTarget gives the
 * outstanding requirement to the collector, whose callback runs OnForge. currentGear is the state
 * they share: while it is set, newly collected pieces wait in the library's list, and Save stores
 * it with the amounts left. The library has to be loaded before Initiate, because loading clears
 * its handlers and fills the list the target is picked from.
 */
#include "game/army/Forge.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/army/GearLibrary.h"
#include "game/army/GearShowCase.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierGear.h"
#include "game/feedback/AnimationPlayer.h"
#include "game/framework/LevelLoad.h"
#include "game/items/ItemType.h"
#include "game/items/ResourceCollector.h"

namespace game {

engine::Vec3 Forge::standPos() const {
  // A forge without a collector uses its own position instead.
  const engine::Vec3 at = collector ? collector->transform().position() : transform().position();
  return at + kStandHeight * engine::kUp;
}

std::string Forge::ResourceKeyOf(const SoldierGear& gear, const UnlockResource& r) const {
  // The parts are joined without separators, and loading, saving and deleting all build the key
  // here so that they agree.
  return resourceKey + gear.Key() + (r.type ? r.type->Name : std::string());
}

void Forge::Initiate() {
  // A second run would add another save handler and set the target again, so only the first call
  // does the work.
  if (initiated_) return;
  initiated_ = true;
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
  if (GearLibrary* lib = library.get())
    collect_ = lib->GearCollectEvent.Add([this](SoldierGear& gear) { OnNewGearCollect(gear); });
  LoadForgeTarget();
}

// A saved target that is no longer among the collected pieces leaves the forge as it is.
void Forge::LoadForgeTarget() {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  const std::string saved = store ? store->GetString(TargetKey, "") : std::string();
  GearLibrary* lib = library.get();
  if (!lib) return;
  // No stored target means either a first run or a forge that was idle when saved; the oldest
  // collected piece is taken, or the forge is hidden if there is none.
  if (saved.empty()) {
    if (!lib->CollectedGear().empty()) ChooseFromCollectedList();
    else DeactiveForge();
    return;
  }
  for (const auto& gear : lib->CollectedGear())
    if (gear && gear->Key() == saved) {
      SetForgeTarget(*gear);
      return;
    }
}

void Forge::ChooseFromCollectedList() {
  GearLibrary* lib = library.get();
  if (!lib || lib->CollectedGear().empty()) return;
  if (SoldierGear* oldest = lib->CollectedGear().front().get()) SetForgeTarget(*oldest);
}

// SetForgeTarget undoes both steps when the next target arrives.
void Forge::DeactiveForge() {
  if (collector) collector->object().SetActive(false);
  if (targetUIPopup) targetUIPopup->Activate(false);
}

std::vector<UnlockResource> Forge::RequirementOf(const SoldierGear& gear) const {
  // This works on a copy, so the piece's own full counts stay as they are for Save and later
  // reads.
  std::vector<UnlockResource> left = gear.Resources;
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  const bool resumed = store && !left.empty() && store->HasKey(ResourceKeyOf(gear, left.front()));
  // The first resource's key stands for the whole delivery. A piece needing 10 and 5 units, stored
  // with 4 and 0 left, comes back as 4 and 0; a later resource without a key keeps its full count.
  if (resumed)
    for (UnlockResource& r : left) r.Count = store->GetInt(ResourceKeyOf(gear, r), r.Count);
  return left;
}

void Forge::SetForgeTarget(SoldierGear& target) {
  currentGear = &target;
  if (collector) collector->object().SetActive(true);
  if (AnimationPlayer* popup = targetUIPopup.get()) {
    // An open display only plays its attention clip for the new target; a closed one is opened.
    if (popup->IsActive()) popup->Notif();
    else popup->Activate(true);
  }
  // The grade is compared with the star's index, so a grade of value 1 lights stars 0 and 1 and
  // leaves the rest empty.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* star = stars[i].get())
      star->sprite = static_cast<int>(i) <= static_cast<int>(target.type) ? activeStar : deactiveStar;
  if (engine::Image* icon = character_icon.get())
    if (const SoldierData* kind = target.targetSoldier.get()) icon->sprite = kind->Icon;
  // The callback holds a reference and tests it, so a delivery that finishes after the forge is
  // gone does nothing.
  if (collector)
    collector->Initiate(RequirementOf(target), [self = engine::Ref<Forge>(this)] {
      if (self) self->OnForge();
    });
}

void Forge::OnNewGearCollect(SoldierGear& newGear) {
  // A busy forge ignores the event; the piece stays in the library's list and is picked up after a
  // later forge.
  if (!currentGear) SetForgeTarget(newGear);
}

// The showcase is given the piece before the library forges it, so its numbers do not yet
// include the new piece: they grow when the display soldier puts it on.
void Forge::OnForge() {
  SoldierGear* gear = currentGear.get();
  if (!gear) return;
  if (GearShowCase* showcase = GearShowCase::Instance.get()) showcase->SetGear(*gear);
  Invoke("ShowCase", kShowcaseDelay, [] { GearShowCase::ShowPanel(); });
  if (GearLibrary* lib = library.get()) lib->ForgeGear(*gear);
  // Leftover keys would make RequirementOf treat a finished delivery as one to resume.
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current())
    for (const UnlockResource& r : gear->Resources) store->DeleteKey(ResourceKeyOf(*gear, r));
  currentGear.Reset();
  // ForgeGear has already taken the finished piece off the collected list, so whatever remains is
  // another piece to forge.
  if (library && !library->CollectedGear().empty())
    Invoke("ChooseFromCollectedList", kNextTargetDelay, [this] { ChooseFromCollectedList(); });
  DeactiveForge();
  UpgradeEvent.Invoke();
}

void Forge::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  const SoldierGear* gear = currentGear.get();
  // An idle forge overwrites the stored key with an empty one, so a finished target is not looked
  // up at the next start.
  store->SetString(TargetKey, gear ? gear->Key() : std::string());
  if (!gear || !collector) return;
  for (const UnlockResource& r : gear->Resources)
    if (r.type) store->SetInt(ResourceKeyOf(*gear, r), collector->LeftAmount(*r.type));
}

void Forge::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<Forge>("Forge")
      .Base<Building>()
      .Fields("library", &Forge::library, "collector", &Forge::collector, "targetUIPopup", &Forge::targetUIPopup,
              "stars", &Forge::stars, "activeStar", &Forge::activeStar, "deactiveStar", &Forge::deactiveStar,
              "character_icon", &Forge::character_icon, "TargetKey", &Forge::TargetKey, "resourceKey",
              &Forge::resourceKey)
      .Check([](const Forge& forge, engine::LoadContext& ctx) {
        if (!forge.library) ctx.Fail("library", "the forge needs the gear library");
        if (!forge.collector) ctx.Fail("collector", "the forge needs the collector it takes resources through");
      });
}

}  // namespace game
