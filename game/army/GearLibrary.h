#pragma once
// The player's gear: the pieces collected (scroll picked up, not yet forged) and those forged. A
// piece only ever goes not owned → collected → forged; its state is saved as an integer under
// "GearLib_" + its Key (1 collected, 2 forged; nothing while not owned).
//
// The world's load manager loads the library before anything subscribes to it (Load drops the
// handlers of earlier scenes) and saves it on every save broadcast.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/AutoUnloadAsset.h"
#include "game/framework/ILoadable.h"

namespace game {

class SoldierGear;

class GearLibrary : public AutoUnloadAsset, public ILoadable {
 public:
  static constexpr const char* Basekey = "GearLib_";
  static constexpr int kCollected = 1;
  static constexpr int kForged = 2;

  engine::OwnedEvent<GearLibrary, SoldierGear&> GearCollectEvent;  // the forge listens
  engine::OwnedEvent<GearLibrary, SoldierGear&> GearForgeEvent;    // the ranks listen

  // Collected and not yet forged, oldest first (as collected, or as loaded).
  const std::vector<engine::Ref<SoldierGear>>& CollectedGear() const { return collected_; }
  const std::vector<engine::Ref<SoldierGear>>& ForgedGear() const { return forged_; }

  // A scroll was picked up: nothing for a piece stored as forged; otherwise it joins the
  // collected pieces and GearCollectEvent is raised.
  void CollectGear(SoldierGear& gear);
  // The forge delivered the piece: it moves from collected to forged and GearForgeEvent is raised.
  void ForgeGear(SoldierGear& gear);
  bool IsGearForged(const SoldierGear& gear) const;
  // Whether the piece is collected or forged.
  bool Owns(const SoldierGear& gear) const;

  // Drops every handler and rebuilds both lists from the store, over every piece under "GearData".
  void Load() override;
  // Writes 1 for every collected piece and 2 for every forged one.
  void Save() override;

 private:
  std::vector<engine::Ref<SoldierGear>> collected_;
  std::vector<engine::Ref<SoldierGear>> forged_;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

// The saved key of a piece's state.
std::string GearKey(const SoldierGear& gear);

}  // namespace game
