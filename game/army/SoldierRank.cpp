/*
 * Carries recruited soldiers from reservation to hand-over. ReserveIndex counts the points
 * promised and currentRankIndex gives each spawn its point; GiveSoldiers resets both. SpawnSoldier
 * keeps a kind in inFlight_ while its token travels, and on arrival Spawn puts the soldier into
 * readySoldiers; Save writes both lists, so a recruit is recorded at either stage. Awake builds
 * the grid and points that Start needs to put saved soldiers back.
 */
#include "game/army/SoldierRank.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceStore.h"
#include "game/army/GearLibrary.h"
#include "game/army/RankPoint.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierBehaviour.h"
#include "game/army/SoldierData.h"
#include "game/army/SoldierFlash.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ParticlePool.h"
#include "game/framework/ScriptableBool.h"
#include "game/framework/ScriptableInt.h"
#include "game/items/ItemTransfer.h"
#include "game/items/ItemType.h"

namespace game {

namespace {

// Empty without a current asset registry, so callers simply loop over nothing.
std::vector<SoldierData*> AllKinds() {
  const engine::AssetRegistry* assets = engine::AssetRegistry::Current();
  if (!assets) return {};
  return assets->LoadAll<SoldierData>(SoldierData::kPath);
}

}  // namespace

// Without a level asset the key is "Rank_soldiers", the same for every such rank.
std::string SoldierRank::SoldiersKey() const {
  return (rankLevel ? rankLevel->Key() : std::string("Rank")) + kSoldiersSuffix;
}

// The level asset is loaded by the world's load manager before anything is created, so its
// value here is the saved one and the subscription made here outlives the load.
void SoldierRank::Awake() {
  if (!anim) anim = object().GetComponent<engine::Animation>();
  readySoldiers.clear();
  shownSoldiers.clear();
  const int level = rankLevel ? rankLevel->Value() : 0;
  if (warMode) war_ = warMode->ValueChangeEvent.Add([this](bool war) { SetMode(war); });
  if (gearLibrary) forge_ = gearLibrary->GearForgeEvent.Add([this](SoldierGear& gear) { OnItemForge(gear); });
  // Two kinds recruited by the same item list it twice, so ReqTypes may hold duplicates.
  for (const SoldierData* kind : AllKinds())
    if (kind->AttackType == rankAttackType && kind->RequiredItem) ReqTypes.emplace_back(kind->RequiredItem.get());
  // The call is virtual: a derived rank's override already runs here, before its Start.
  UpdateRankSize(level);
  if (rankLevel) level_ = rankLevel->ValueChangeEvent.Add([this](int next) { UpdateRankSize(next); });
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
}

void SoldierRank::Start() { RestoreSoldiers(); }

// A level past the last entry keeps the last capacity: content promises it never happens.
void SoldierRank::UpdateRankSize(int level) {
  if (capacityPerLevel.empty()) return;
  const int last = static_cast<int>(capacityPerLevel.size()) - 1;
  // With capacities 4 and 8, level 1 gives 8, level 5 also gives 8 and level -1 gives 4.
  capacity = capacityPerLevel[static_cast<std::size_t>(std::clamp(level, 0, last))];
  const int columns = std::max(column, 1);
  // Rounds up to whole rows: with 4 columns, capacity 4 gives floor(3/4) + 1 = 1 row and capacity
  // 5 gives floor(4/4) + 1 = 2. Capacity 0 gives floor(-1/4) + 1 = 0, which the grid below raises
  // to 1.
  const int rows = static_cast<int>(std::floor(static_cast<float>(capacity - 1) / static_cast<float>(columns))) + 1;
  const engine::Vec3 centre = transform().position() + engine::Vec3(offset.x, 0.f, offset.y);
  grid = GridSpace(centre, {columns, 1, std::max(rows, 1)}, size);
  if (!point_template) return;
  engine::Object& parent = graphic ? *graphic : object();
  // Starts at the number of points already made: growing from 4 to 8 creates indexes 4 to 7 and
  // leaves the first four in their state. A smaller capacity creates and removes nothing.
  for (int index = static_cast<int>(points.size()); index < capacity; ++index) {
    RankPoint& point = point_template->Create(parent, grid.GetPos(index));
    point.SetState(RankPointState::empty);
    points.emplace_back(&point);
  }
}

void SoldierRank::Activate(bool active) {
  isActive = active;
  if (graphic) graphic->SetActive(active);
}

void SoldierRank::SetMode(bool war) {
  // Without this test the end of a war would show the graphic of a rank that is still switched
  // off.
  if (!isActive) return;
  if (graphic) graphic->SetActive(!war);
  if (war) return;
  for (const auto& point : points)
    if (point) point->SetState(RankPointState::empty);
}

// The counter rises even when there is no point left to mark, so LeftSpace can drop below zero:
// capacity 4 with 5 reservations gives -1.
void SoldierRank::ReservePoint() {
  if (ReserveIndex < static_cast<int>(points.size()))
    if (RankPoint* point = points[static_cast<std::size_t>(ReserveIndex)].get())
      point->SetState(RankPointState::reserved);
  ++ReserveIndex;
}

// The index is fixed when the flight starts, so overlapping flights land on their own points.
void SoldierRank::SpawnSoldier(SoldierData& targetSoldier, engine::Vec3 dropStartPos) {
  const int index = currentRankIndex++;
  const engine::Vec3 at = grid.GetPos(index);
  bool wave = false;
  if (std::find(shownSoldiers.begin(), shownSoldiers.end(), targetSoldier.Name) == shownSoldiers.end())
    shownSoldiers.push_back(targetSoldier.Name);
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) {
    const std::string key = showPrefix + targetSoldier.Name;
    // The flag belongs to the kind and not to the rank, so whichever rank spawns the kind first
    // presents it. It is set at launch, not on arrival, so a second soldier of the kind sent
    // during the first flight does not wave too.
    if (!store->GetBool(key)) {
      wave = true;
      store->SetBool(key, true);
      Invoke("Present", kPresentDelay, [this, at] { Present(at); });
      store->SetStringArray(kShownKey, shownSoldiers);
    }
  }
  engine::Ref<SoldierData> kind(&targetSoldier);
  // Listed before the token is made, because a kind without a drop arrives within this call and
  // has to find its entry to erase.
  inFlight_.push_back(kind);
  const auto arrive = [self = engine::Ref<SoldierRank>(this), kind, index, wave] {
    if (!self || !kind) return;
    auto& flying = self->inFlight_;
    // Erases a single entry, since two tokens of one kind are listed twice and each landing
    // accounts for one. The entry may already be gone, because GiveSoldiers clears the list.
    if (const auto it = std::find(flying.begin(), flying.end(), kind); it != flying.end()) flying.erase(it);
    self->Spawn(*kind, index, wave);
  };
  if (targetSoldier.drop)
    targetSoldier.drop->Create(dropStartPos, at, arrive);
  else
    arrive();
}

void SoldierRank::Present(engine::Vec3 at) {
  CameraFocusManager::SetTemporaryFocus(at, {}, kPresentFocus, kPresentAfterPanel, engine::Vec3(0.f), kPresentSpeed);
  // The zoom follows 0.15 + 0.16 = 0.31 seconds after the launch. The camera is looked up at that
  // moment instead of being captured, and without one the zoom is skipped.
  Invoke("PresentZoom", kPresentZoomDelay, [] {
    if (CameraController* camera = CameraController::Instance.get())
      camera->SetZoomAmount(kPresentZoom, kPresentZoomSeconds);
  });
}

void SoldierRank::Spawn(SoldierData& targetSoldier, int index, bool wave) {
  const engine::Vec3 at = grid.GetPos(index);
  Soldier* soldier = targetSoldier.template_ ? targetSoldier.template_->Create(at, engine::kIdentity, 0, 0) : nullptr;
  if (soldier) {
    if (SoldierFlash* flash = soldier->flashEffect()) flash->Flash(spawnCol, kFlashSpeed, false);
    if (wave)
      if (SoldierBehaviour* behaviour = soldier->behaviour()) behaviour->WaveAtCamera();
  }
  if (spawn_ps) spawn_ps->Play(at + engine::kUp);
  // An index without a point skips only the marking; the soldier is still created and kept.
  if (index >= 0 && index < static_cast<int>(points.size()))
    if (RankPoint* point = points[static_cast<std::size_t>(index)].get()) point->SetState(RankPointState::full);
  if (soldier) readySoldiers.emplace_back(soldier);
  // Raised last, so handlers already find the soldier in readySoldiers and its point marked full.
  SoldierSpawnEvent.Invoke(targetSoldier);
}

void SoldierRank::Notif() {
  if (anim) anim->Play(kAttentionClip);
}

std::vector<engine::Ref<Soldier>> SoldierRank::GiveSoldiers() {
  std::vector<engine::Ref<Soldier>> given = std::move(readySoldiers);
  readySoldiers.clear();
  inFlight_.clear();
  // Both counters restart together: if only one did, reservations and spawns would no longer refer
  // to the same points.
  currentRankIndex = 0;
  ReserveIndex = 0;
  return given;
}

void SoldierRank::OnItemForge(SoldierGear&) {
  // Walks a copy, so a change to readySoldiers during UpdateGear cannot invalidate the loop.
  for (const auto& soldier : std::vector<engine::Ref<Soldier>>(readySoldiers))
    if (soldier) soldier->UpdateGear();
}

// Finds each soldier's kind by comparing its kind name with the name of the template's object, and
// stops at the first match. Two soldiers of one kind give two entries, which Save relies on to
// keep their number; a soldier that matches no kind is left out.
std::vector<const SoldierData*> SoldierRank::WaitingKinds() const {
  std::vector<const SoldierData*> kinds;
  for (const auto& soldier : readySoldiers) {
    if (!soldier) continue;
    for (const SoldierData* kind : AllKinds())
      if (kind->template_ && kind->template_->object().name() == soldier->kind()) {
        kinds.push_back(kind);
        break;
      }
  }
  return kinds;
}

void SoldierRank::Save() {
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  std::vector<std::string> names;
  for (const SoldierData* kind : WaitingKinds()) names.push_back(kind->Name);
  for (const auto& kind : inFlight_)
    if (kind) names.push_back(kind->Name);
  // An empty rank deletes its key, so soldiers from an earlier save do not come back after the
  // rank was emptied.
  if (names.empty())
    store->DeleteKey(SoldiersKey());
  else
    store->SetStringArray(SoldiersKey(), names);
}

// Soldiers saved as waiting stand on their points again at once: no token, no presentation (their
// kinds were presented when they first came) and no spawn event (nothing new was recruited).
void SoldierRank::RestoreSoldiers() {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  const std::vector<std::string> names = store->GetStringArray(SoldiersKey());
  const std::vector<SoldierData*> kinds = AllKinds();
  for (const std::string& name : names) {
    // Each restored soldier uses up one place through ReservePoint: with capacity 4 and six usable
    // names, the last two are dropped.
    if (LeftSpace() <= 0) break;
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const SoldierData* k) { return k->Name == name; });
    // An unknown name, a kind of another attack type or one without a template is passed over
    // before an index is taken, so it leaves no gap in the grid.
    if (kind == kinds.end() || (*kind)->AttackType != rankAttackType || !(*kind)->template_) continue;
    // Both counters advance as they would for a reservation followed by a spawn, so the next
    // recruit gets the point after the restored ones.
    const int index = currentRankIndex++;
    ReservePoint();
    const engine::Vec3 at = grid.GetPos(index);
    if (Soldier* soldier = (*kind)->template_->Create(at, engine::kIdentity, 0, 0)) readySoldiers.emplace_back(soldier);
    if (index < static_cast<int>(points.size()))
      if (RankPoint* point = points[static_cast<std::size_t>(index)].get()) point->SetState(RankPointState::full);
  }
}

void SoldierRank::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierRank>("SoldierRank")
      .Field("rankAttackType", &SoldierRank::rankAttackType)
      .Field("capacityPerLevel", &SoldierRank::capacityPerLevel, engine::NotEmpty())
      .Field("rankLevel", &SoldierRank::rankLevel)
      .Field("column", &SoldierRank::column, engine::AtLeast(1))
      .Fields("size", &SoldierRank::size, "offset", &SoldierRank::offset, "point_template",
              &SoldierRank::point_template, "graphic", &SoldierRank::graphic, "spawn_ps", &SoldierRank::spawn_ps,
              "warMode", &SoldierRank::warMode, "gearLibrary", &SoldierRank::gearLibrary, "spawnCol",
              &SoldierRank::spawnCol, "anim", &SoldierRank::anim)
      .Operation("Notif", &SoldierRank::Notif)
      .Check([](const SoldierRank& rank, engine::LoadContext& ctx) {
        // Zero is accepted, so a rank may hold nobody at some level.
        for (int c : rank.capacityPerLevel)
          if (c < 0) ctx.Fail("capacityPerLevel", "a rank's capacity cannot be negative");
        if (!rank.rankLevel) ctx.Fail("rankLevel", "a rank needs its saved level");
      });
}

}  // namespace game
