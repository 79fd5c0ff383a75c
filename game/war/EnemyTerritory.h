#pragma once
// An enemy territory: a stretch of tiles held by a fixed sequence of enemy squads. Territories form
// a chain: one stays locked until the one it is connected to has fallen. The active one (InWar)
// shows its fight tiles, spawns its squads and is the target of every war, which fights its squads
// in order while the territory counts them off. kDefeatDelay seconds after the last squad falls
// the territory is defeated: it opens its further tiles row by row (and the navigation mesh takes
// them in), lets the next territory in the chain become active, raises the player level and tells
// the analytics service. Progress is saved as the number of squads beaten under key + "_CSquad".

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/war/TerritoryState.h"

namespace game {

class EnemySquad;
class GroundTile;
class ScriptableInt;
class Squad;

// One row of tiles that open together.
struct TileList {
  std::vector<engine::Ref<GroundTile>> list;

  static void RegisterClass(engine::ClassRegistry& registry);
};

class EnemyTerritory : public engine::Component {
 public:
  static constexpr const char* kSquadIndexSuffix = "_CSquad";
  static constexpr const char* kLevelClearedEvent = "LevelCleared:";
  static constexpr float kDefeatDelay = 1.6f;   // seconds from the last squad's fall to the defeat
  static constexpr float kRowInterval = 0.25f;  // seconds between two rows of opening tiles

  // The active territory, or none.
  static inline engine::Ref<EnemyTerritory> currentTerritory;

  // Content.
  std::string key;  // unique per territory, not empty
  engine::Ref<ScriptableInt> playerLvl;
  std::vector<engine::Ref<EnemySquad>> squads;     // in the order they are fought [Limits: not empty]
  std::vector<TileList> UnlockTiles;               // opened on defeat, row by row
  engine::Ref<EnemyTerritory> connectedTerritory;  // must fall first; none for the first
  bool extraTilecameraFocus = false;               // the defeat shows the opening tiles
  float zoom = 0.f;                                // camera zoom of those focuses; above 0 the activation focuses too

  // State.
  TerritoryState state = TerritoryState::Locked;
  int squadIndex = 0;                              // squads beaten: the index of the next one to fight
  engine::OwnedEvent<EnemyTerritory> InWarEvent;   // became active
  engine::OwnedEvent<EnemyTerritory> DefeatEvent;  // its defeat has been presented

  int SquadCount() const { return static_cast<int>(squads.size()); }
  const std::vector<engine::Ref<EnemySquad>>& Squads() const { return squads; }
  bool IsDefeated() const { return squadIndex >= SquadCount(); }
  // Where the last squad stands (the territory tutorial points there).
  engine::Vec3 squadPos() const;
  std::string squadIndexKey() const { return key + kSquadIndexSuffix; }

  // The next undefeated squad, or none.
  EnemySquad* getSquad() const;
  // Cleared share of the territory, in [0, 1): squads beaten plus the next one's beaten part.
  float GetClearRate() const;
  // Stores the squad index (nothing while locked).
  void Save();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckUnlockCondition();
  void ActivateTerritory();
  void UnlockFightTiles();
  void SpawnSoldiers();
  void SquadDefeated(Squad& squad);
  void Defeat();
  engine::Sequence UnlockSequence();
  void PointAtNextSquad();
  // Rebuilds the navigation mesh (ground has opened) after delay seconds, at once for 0.
  void RefreshNavigation(float delay);

  engine::ScopedConnection chain_;
  engine::ConnectionSet squadDefeats_;
  bool presented_ = false;  // the defeat has raised the level (saved progress may say defeated)

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
