#pragma once
// The forge: a building that, once open, targets the oldest collected gear piece, asks for its
// resources through its collector and, when they are all delivered, forges it, presents it in the
// gear showcase and three seconds later targets the next collected piece. Idle without a target
// (collector hidden, display closed). The target and what it still needs survive a restart through
// the forge's keys: TargetKey holds the piece's key, resourceKey + piece key + item name the units
// still missing.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/Building.h"

namespace engine {
class Image;
}

namespace game {

class AnimationPlayer;
class GearLibrary;
class ResourceCollector;
class SoldierGear;
struct UnlockResource;

class Forge : public Building {
 public:
  static constexpr float kShowcaseDelay = 0.5f;  // seconds from a forge to the showcase
  static constexpr float kNextTargetDelay = 3.f;  // seconds from a forge to the next target
  static constexpr float kStandHeight = 3.f;      // the forge tutorial points this far above the collector

  engine::Ref<GearLibrary> library;
  engine::Ref<ResourceCollector> collector;
  engine::Ref<AnimationPlayer> targetUIPopup;   // the floating display of the target
  std::vector<engine::Ref<engine::Image>> stars;  // lit up to the target's grade
  std::string activeStar = "star";
  std::string deactiveStar = "star_empty";
  engine::Ref<engine::Image> character_icon;    // shows the target's kind
  engine::OwnedEvent<Forge> UpgradeEvent;       // after every forge
  engine::Ref<SoldierGear> currentGear;         // the piece being forged, or none
  std::string TargetKey = "ForgeTrg";
  std::string resourceKey = "ForgeRsc";

  // The collector's position raised by kStandHeight.
  engine::Vec3 standPos() const;
  // The requirement of a piece as the forge asks for it now: what is left from a saved delivery
  // when the store has the key of its first resource, else the whole of it.
  std::vector<UnlockResource> RequirementOf(const SoldierGear& gear) const;
  // Writes the target's key (empty without one) and what it still needs.
  void Save();

 protected:
  void Initiate() override;

 private:
  void LoadForgeTarget();
  void ChooseFromCollectedList();
  void DeactiveForge();
  void SetForgeTarget(SoldierGear& target);
  void OnNewGearCollect(SoldierGear& newGear);
  void OnForge();
  std::string ResourceKeyOf(const SoldierGear& gear, const UnlockResource& r) const;

  engine::ScopedConnection collect_;
  bool initiated_ = false;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
