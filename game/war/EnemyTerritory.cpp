/*
 * Takes a territory from Locked through InWar to Defeated. Awake restores the state from the saved
 * squad index, and Start applies it to tiles and squads or waits for the connected territory's
 * DefeatEvent. Each squad defeat moves squadIndex on; the last one leads, after a delay, to Defeat
 * and UnlockSequence. That sequence opens the new tiles, refreshes navigation and raises
 * DefeatEvent, which in turn lets the next territory start.
 */
#include "game/war/EnemyTerritory.h"

#include <algorithm>
#include <memory>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/PreferenceStore.h"
#include "game/army/EnemySquad.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFocusManager.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ScriptableInt.h"
#include "game/tutorial/PointerPanel.h"
#include "game/war/GroundTile.h"
#include "game/war/TerritoryProgress.h"

namespace game {

namespace {

constexpr float kFightFocusZoom = 1.3f;
constexpr float kFightFocusSpeed = 2.5f;
constexpr float kDefeatFocusSpeed = 3.f;
constexpr float kFocusAfterPanelDelay = 0.2f;

// Null both for an unset squad and for a squad without a tile, so callers need one test.
GroundTile* TileOf(const engine::Ref<EnemySquad>& squad) { return squad ? squad->connectedTile.get() : nullptr; }

}  // namespace

void TileList::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TileList>("TileList").Field("list", &TileList::list);
}

engine::Vec3 EnemyTerritory::squadPos() const {
  return squads.empty() || !squads.back() ? transform().position() : squads.back()->transform().position();
}

// The squad to beat next, or null once squadIndex has reached the count.
EnemySquad* EnemyTerritory::getSquad() const {
  return squadIndex >= 0 && squadIndex < SquadCount() ? squads[static_cast<std::size_t>(squadIndex)].get() : nullptr;
}

// Each squad is worth an equal share, and the next one adds its beaten part: with 4 squads, 1
// beaten and DefeatPercent at 0.5, the rate is 1/4 + 0.5/4 = 0.375. The max avoids dividing by
// zero.
float EnemyTerritory::GetClearRate() const {
  const float n = static_cast<float>(std::max(1, SquadCount()));
  const EnemySquad* next = getSquad();
  return static_cast<float>(squadIndex) / n + (next ? next->DefeatPercent() / n : 0.f);
}

// A defeated territory never saves again: its key already says so.
void EnemyTerritory::Awake() {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  // Save writes nothing while Locked, so a missing key means the territory was never saved as
  // opened. With 3 squads, a saved 2 resumes the war at the last squad and a saved 3 means
  // Defeated.
  if (store && store->HasKey(squadIndexKey())) {
    squadIndex = store->GetInt(squadIndexKey());
    state = squadIndex >= SquadCount() ? TerritoryState::Defeated : TerritoryState::InWar;
    if (state == TerritoryState::Defeated) {
      presented_ = true;
      return;
    }
  } else {
    state = TerritoryState::Locked;
  }
  LevelLoad::AddSaveHandler(*this, [this] { Save(); });
}

void EnemyTerritory::Start() {
  for (const auto& squad : squads)
    if (GroundTile* tile = TileOf(squad)) {
      // The fight tiles show as soon as the war is on, but their content waits for the defeat.
      tile->SetActive(state != TerritoryState::Locked);
      tile->ActivateContent(state == TerritoryState::Defeated);
    }
  // Opened tiles come back with what stands on them, as the defeat left them.
  for (const TileList& row : UnlockTiles)
    for (const auto& tile : row.list)
      if (tile) {
        tile->SetActive(state == TerritoryState::Defeated);
        if (state == TerritoryState::Defeated) tile->ActivateContent(true);
      }

  switch (state) {
    case TerritoryState::Locked:
      // connectedTerritory is set here: the check fails only when there is one and it is not yet
      // defeated.
      if (!CheckUnlockCondition()) chain_ = connectedTerritory->DefeatEvent.Add([this] { CheckUnlockCondition(); });
      break;
    case TerritoryState::InWar:
      currentTerritory = this;
      SpawnSoldiers();
      TerritoryProgress::Connect(*this);
      break;
    case TerritoryState::Defeated:
      for (const auto& squad : squads)
        if (squad) squad->SetAsDefeated();
      break;
  }
}

void EnemyTerritory::OnDestroy() {
  // Another territory may be current by now, and its entry must stay.
  if (currentTerritory.get() == this) currentTerritory.Reset();
}

bool EnemyTerritory::CheckUnlockCondition() {
  if (const EnemyTerritory* before = connectedTerritory.get(); before && before->state != TerritoryState::Defeated)
    return false;
  // If the wait were kept, a further DefeatEvent would activate the territory again and put
  // squadIndex back to 0.
  chain_.Disconnect();
  ActivateTerritory();
  return true;
}

void EnemyTerritory::ActivateTerritory() {
  currentTerritory = this;
  squadIndex = 0;
  // Set before SpawnSoldiers, which returns at once in any other state.
  state = TerritoryState::InWar;
  UnlockFightTiles();
  SpawnSoldiers();
  TerritoryProgress::Connect(*this);
  InWarEvent.Invoke();
}

// The fight tiles come to rest at the end of their appear clip; the mesh takes them in then.
void EnemyTerritory::UnlockFightTiles() {
  float longest = 0.f;
  engine::Vec3 sum{0.f};
  int tiles = 0;
  for (const auto& squad : squads)
    if (GroundTile* tile = TileOf(squad)) {
      tile->Unlock();
      longest = std::max(longest, tile->AppearLength());
      sum += tile->transform().position();
      ++tiles;
    }
  RefreshNavigation(longest);
  // Here zoom is only a switch: 0 leaves the camera alone, and the amount used below is
  // kFightFocusZoom.
  if (zoom <= 0.f || tiles == 0) return;
  const float d = kRowInterval * static_cast<float>(UnlockTiles.size()) + 1.f;
  CameraFocusManager::SetTemporaryFocus(sum / static_cast<float>(tiles), {}, d, kFocusAfterPanelDelay,
                                        engine::Vec3(0.f), kFightFocusSpeed);
  if (CameraController* camera = CameraController::Instance.get()) camera->SetZoomAmount(kFightFocusZoom, d);
}

// The war manager subscribes to each squad's defeat only when it marches on it, so this handler,
// added here, runs first and the index has moved on when the war manager asks for the next squad.
void EnemyTerritory::SpawnSoldiers() {
  if (state != TerritoryState::InWar) return;
  PointAtNextSquad();
  // Without this, a second call would leave two handlers on a squad, and its defeat would count
  // twice.
  squadDefeats_.DisconnectAll();
  for (int i = 0; i < SquadCount(); ++i) {
    EnemySquad* squad = squads[static_cast<std::size_t>(i)].get();
    if (!squad) continue;
    // After a load with squadIndex 1 of 3, squad 0 is marked as beaten while squads 1 and 2 spawn.
    if (i < squadIndex) {
      squad->SetAsDefeated();
    } else {
      squad->SpawnSoldiers();
      squadDefeats_ += squad->SquadDefeatEvent.Add([this](Squad& s) { SquadDefeated(s); });
    }
  }
}

void EnemyTerritory::PointAtNextSquad() {
  if (GroundTile* tile = getSquad() ? getSquad()->connectedTile.get() : nullptr)
    PointerPanel::PointerPopUp(&tile->transform());
}

// Which squad fell is not looked at, only counted, so squadIndex names the right next squad as
// long as they fall in list order.
void EnemyTerritory::SquadDefeated(Squad&) {
  ++squadIndex;
  TerritoryProgress::UpdateCheckPoints(squadIndex);
  if (squadIndex < SquadCount()) {
    PointAtNextSquad();
    return;
  }
  PointerPanel::PointerPopDown();
  TerritoryProgress::Finished();
  // During the delay the state is still InWar and this is still the current territory, although
  // getSquad already returns null.
  Invoke("Defeat", kDefeatDelay, [this] { Defeat(); });
}

void EnemyTerritory::Defeat() {
  if (currentTerritory.get() == this) currentTerritory.Reset();
  // Must be set before DefeatEvent is raised, because the waiting territory checks this state in
  // its handler.
  state = TerritoryState::Defeated;
  for (const auto& squad : squads)
    if (GroundTile* tile = TileOf(squad)) {
      tile->SetActive(true);
      tile->ActivateContent(true);
    }
  StartSequence(UnlockSequence());
}

// The mesh is rebuilt once every row has come to rest, before the next territory is told: its
// march may start from the ground just opened.
engine::Sequence EnemyTerritory::UnlockSequence() {
  const int rows = static_cast<int>(UnlockTiles.size());
  if (extraTilecameraFocus) {
    engine::Vec3 sum{0.f};
    int count = 0;
    for (const TileList& row : UnlockTiles)
      for (const auto& tile : row.list)
        if (tile) {
          sum += tile->transform().position();
          ++count;
        }
    // One interval for each row, as the loop below spends, plus 1 second.
    const float d = kRowInterval * static_cast<float>(rows) + 1.f;
    // The sequence waits until the focus callback sets this flag. Shared ownership keeps it valid
    // for whichever of the two lasts longer.
    auto focused = std::make_shared<bool>(false);
    CameraFocusManager::SetTemporaryFocus(
        count ? sum / static_cast<float>(count) : transform().position(), [focused] { *focused = true; }, d,
        kFocusAfterPanelDelay, engine::Vec3(0.f), kDefeatFocusSpeed);
    if (CameraController* camera = CameraController::Instance.get()) camera->SetZoomAmount(zoom, d);
    while (!*focused) co_await engine::NextFrame{};
  }
  float longest = 0.f;
  for (const TileList& row : UnlockTiles) {
    for (const auto& tile : row.list)
      if (tile) {
        tile->ActivateContent(true);
        tile->Unlock();
        longest = std::max(longest, tile->AppearLength());
      }
    co_await engine::WaitSeconds{kRowInterval};
  }
  // The last row has already had one interval of its clip, so only the rest is waited for: a 1 s
  // clip with a 0.3 s interval would leave 0.7 s.
  if (longest > kRowInterval) co_await engine::WaitSeconds{longest - kRowInterval};
  RefreshNavigation(0.f);
  DefeatEvent.Invoke();
  if (ScriptableInt* level = playerLvl.get()) {
    // The event name carries the raised level: going from 2 to 3 reports 3.
    level->SetValue(level->Value() + 1);
    if (engine::AnalyticsSink* analytics = engine::AnalyticsSink::Current())
      analytics->DesignEvent(kLevelClearedEvent + std::to_string(level->Value()), 0.0);
  }
  presented_ = true;
}

void EnemyTerritory::RefreshNavigation(float delay) {
  const auto rebuild = [] {
    if (engine::NavigationService* nav = engine::NavigationService::Current()) nav->RebuildNavMesh();
  };
  // With no delay the rebuild is called before this returns, which UnlockSequence relies on before
  // it raises DefeatEvent.
  if (delay <= 0.f)
    rebuild();
  else
    Invoke("RefreshNavigation", delay, rebuild);
}

// Until the level it earns has been raised, a fallen territory saves itself as one squad short:
// a quit in the defeat's presentation then brings the last squad back rather than losing the level.
void EnemyTerritory::Save() {
  if (state == TerritoryState::Locked) return;
  engine::PreferenceStore* store = engine::PreferenceStore::Current();
  if (!store) return;
  // With all 3 squads beaten this saves 2 until presented_ is set, then 3.
  const int saved = presented_ ? squadIndex : std::min(squadIndex, SquadCount() - 1);
  store->SetInt(squadIndexKey(), saved);
}

void EnemyTerritory::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<TerritoryState>(
      "TerritoryState",
      {{"Locked", TerritoryState::Locked}, {"InWar", TerritoryState::InWar}, {"Defeated", TerritoryState::Defeated}});
  registry.Register<EnemyTerritory>("EnemyTerritory")
      .Fields("key", &EnemyTerritory::key, "playerLvl", &EnemyTerritory::playerLvl, "squads", &EnemyTerritory::squads,
              "UnlockTiles", &EnemyTerritory::UnlockTiles, "connectedTerritory", &EnemyTerritory::connectedTerritory,
              "extraTilecameraFocus", &EnemyTerritory::extraTilecameraFocus)
      .Field("zoom", &EnemyTerritory::zoom, engine::AtLeast(0))
      .Check([](const EnemyTerritory& t, engine::LoadContext& ctx) {
        if (t.key.empty()) ctx.Fail("key", "a territory needs the key its progress is saved under");
        if (t.squads.empty()) ctx.Fail("squads", "a territory needs at least one enemy squad");
        // SpawnSoldiers skips an unset squad, so its defeat would never be counted and the war
        // could not end.
        for (const auto& s : t.squads)
          if (!s) ctx.Fail("squads", "every squad of a territory must be set");
        // It would stay Locked, waiting for a defeat that can only follow its own opening.
        if (t.connectedTerritory.get() == &t) ctx.Fail("connectedTerritory", "a territory cannot wait for itself");
      });
}

}  // namespace game
