#pragma once
// A rank: the parade ground beside the cauldron where recruited soldiers of one attack type wait
// for the war. It shows a grid of standing points that grows with its level (a saved integer bought
// at its upgrade station). The pot reserves a point for each soldier it commits to make and later
// asks the rank to spawn it there: a token flies from the pot to the point and the soldier appears.
// The war takes every waiting soldier (GiveSoldiers). The first soldier of a kind ever spawned is
// presented: the camera comes close and the soldier waves.
//
// Recipe for the pot: check LeftSpace, ReservePoint once per soldier committed, then SpawnSoldier
// once per reservation, in reservation order.
//
// Waiting soldiers outlive a restart: their kinds (and those of tokens still flying) are saved under
// the level's key + "_soldiers" and stand on their points again, without tokens, when the rank starts.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/army/SoldierAttackType.h"
#include "game/items/GridSpace.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

namespace game {

class GearLibrary;
class ItemType;
class ParticlePool;
class RankPoint;
class ScriptableBool;
class ScriptableInt;
class Soldier;
class SoldierData;
class SoldierGear;

class SoldierRank : public engine::Component {
 public:
  static constexpr float gridToDotRatio = 1.8f;  // world units per grid cell of an item-based ground
  static constexpr const char* showPrefix = "_shown";
  static constexpr const char* kShownKey = "Shownsoldiers";
  static constexpr const char* kSoldiersSuffix = "_soldiers";
  static constexpr const char* kAttentionClip = "Rank_Notif";
  static constexpr float kPresentDelay = 0.15f;      // seconds from a first spawn to the camera's move
  static constexpr float kPresentFocus = 3.3f;       // seconds the camera stays on a presented soldier
  static constexpr float kPresentAfterPanel = 0.2f;  // seconds
  static constexpr float kPresentSpeed = 2.2f;
  static constexpr float kPresentZoomDelay = 0.16f;  // seconds from the focus to the zoom
  static constexpr float kPresentZoom = 0.4f;
  static constexpr float kPresentZoomSeconds = 3.1f;
  static constexpr float kFlashSpeed = 0.3f;

  // Content.
  SoldierAttackType rankAttackType = SoldierAttackType::Melee;
  std::vector<int> capacityPerLevel{4};  // points at each level; index = level
  engine::Ref<ScriptableInt> rankLevel;  // saved under its own key
  int column = 4;                        // points per row [Limits: >= 1]
  engine::Vec3 size{1.f};                // cell size: x across a row, z between rows (world units)
  engine::Vec2 offset{0.f};              // grid centre from the rank's position: x along world x, y along world z
  engine::Ref<RankPoint> point_template;
  engine::Ref<engine::Object> graphic;  // the visible ground and parent of the points
  engine::Ref<ParticlePool> spawn_ps;
  engine::Ref<ScriptableBool> warMode;
  engine::Ref<GearLibrary> gearLibrary;
  engine::Vec4 spawnCol{1.f};           // the spawn flash (RGBA)
  engine::Ref<engine::Animation> anim;  // plays kAttentionClip; the rank's own when empty

  // Run-time state.
  std::vector<engine::Ref<RankPoint>> points;
  int currentRankIndex = 0;                     // the next point a spawn starts on
  int ReserveIndex = 0;                         // reserved points
  std::vector<engine::Ref<ItemType>> ReqTypes;  // the items that recruit this rank's kinds
  GridSpace grid;
  std::vector<engine::Ref<Soldier>> readySoldiers;
  int capacity = 0;
  std::vector<std::string> shownSoldiers;  // kinds already considered for a presentation in this run
  bool isActive = false;

  // Raised after any rank spawns a soldier.
  static inline engine::OwnedEvent<SoldierRank, SoldierData&> SoldierSpawnEvent;

  SoldierAttackType _attackType() const { return rankAttackType; }
  int LeftSpace() const { return capacity - ReserveIndex; }
  int SoldierCount() const { return static_cast<int>(readySoldiers.size()); }
  // The kinds of the waiting soldiers, in spawn order.
  std::vector<const SoldierData*> WaitingKinds() const;

  // Marks the next free point reserved; callers keep reservations within capacity.
  void ReservePoint();
  // Flies a token of the kind from dropStartPos (world) to the next point and spawns the soldier on arrival.
  void SpawnSoldier(SoldierData& targetSoldier, engine::Vec3 dropStartPos);
  // Plays the attention clip.
  void Notif();
  // Hands over every waiting soldier and empties the rank; the points keep their look until the war ends.
  std::vector<engine::Ref<Soldier>> GiveSoldiers();
  // Grows the rank to the capacity of level: points are only ever added.
  virtual void UpdateRankSize(int level);
  void SetMode(bool war);
  // Writes the kinds of the waiting soldiers and of those on their way.
  void Save();
  // The saved key of the waiting soldiers.
  std::string SoldiersKey() const;

 protected:
  void Awake() override;
  void Start() override;
  void Activate(bool active);
  // The soldier of the kind appears on point index, flashing; wave: it waves at the camera.
  void Spawn(SoldierData& targetSoldier, int index, bool wave);

 private:
  void OnItemForge(SoldierGear& gear);
  void Present(engine::Vec3 at);
  void RestoreSoldiers();

  std::vector<engine::Ref<SoldierData>> inFlight_;  // kinds whose tokens are on their way
  engine::ScopedConnection war_;
  engine::ScopedConnection forge_;
  engine::ScopedConnection level_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
